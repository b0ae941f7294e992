#pragma once

// Suggests the hint and show-errors buttons after a while without a board change.
class TutorialHintShowErrors {
public:
    static constexpr float SUGGESTION_DELAY = 10.0f;

    void Update(float dt) { m_idleTime += dt; }
    void Reset() { m_idleTime = 0; }
    void LevelChanged() { m_idleTime = 0; }
    bool WantsDisplay() const { return m_idleTime > SUGGESTION_DELAY; }

private:
    float m_idleTime = 0;
};

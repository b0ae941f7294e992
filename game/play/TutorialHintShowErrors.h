#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "game/play/TopSectionElement.h"

class Instructions;
class LevelStats;

// After a while without a board change, suggests the hint and show-errors buttons to a
// player who has never used them.
class TutorialHintShowErrors : public TopSectionElement {
public:
    static constexpr float SUGGESTION_DELAY = 10.0f;
    static constexpr int PRIORITY = 2;

    explicit TutorialHintShowErrors(LevelStats& stats);
    ~TutorialHintShowErrors() override;

    // Every frame of play only.
    void Update(float dt);
    void Reset() { m_timer = 0; }
    void LevelChanged() { m_timer = 0; }

    void Show(const std::string& previousName) override;
    void Hide(const std::string& nextName) override;
    float ComputeMaxViewportHeight(float width, float maxHeight) override;
    void Layout(const engine::Rect& rect) override;
    bool WantsToBeDisplayed() override;
    int GetPriority() override { return PRIORITY; }

    bool SuggestsHint() const { return m_suggestHint; }
    bool SuggestsShowErrors() const { return m_suggestShowErrors; }
    Instructions& GetInstructions() { return *m_instructions; }

private:
    void _Refresh();

    LevelStats* m_stats;
    std::unique_ptr<Instructions> m_instructions;
    bool m_suggestHint = false;
    bool m_suggestShowErrors = false;
    engine::Rect m_layoutRect{0, 0, 1, 1};
    float m_timer = 0;
};

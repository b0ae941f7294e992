#pragma once

#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {

// An action with a duration. step(dt) adds dt to the elapsed time and calls update() with
// elapsed / duration clamped to 0..1; a duration of 0 goes straight to update(1).
// Times within 1e-5 s of the duration count as the end, so frames of 1/60 s end a 1 s
// action on its 60th frame.
class ActionInterval : public Action {
public:
    // Refuses (false, with a log line) a negative or non-finite duration.
    bool initWithDuration(float duration);
    float getDuration() const { return m_duration; }
    void setDuration(float duration);
    float getElapsed() const { return static_cast<float>(m_elapsed); }

    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Steps straight to the end: the next update is update(1).
    void jumpToEnd();

protected:
    ActionInterval() = default;
    // The progress for the current elapsed time.
    float progress() const;
    // For actions made of others: each one's clone or reverse, in order; nullopt as soon as
    // one has none.
    static std::optional<std::vector<ActionInterval*>> eachOf(const std::vector<RefPtr<ActionInterval>>& actions,
                                                              ActionInterval* (ActionInterval::*make)() const);

    float m_duration = 0.0f;
    double m_elapsed = 0.0;
};

}  // namespace engine

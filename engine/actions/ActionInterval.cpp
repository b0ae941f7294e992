/*
 * Keeps time for actions that have a duration. Starting resets the elapsed time, each step adds to
 * it and passes the resulting progress to the virtual update(), and isDone() applies the same
 * tolerance as progress(), so an action reported as done by its step has been given update(1).
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {
constexpr double kEndTolerance = 1e-5;
}

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        log("Error: invalid action duration");
        return false;
    }
    m_duration = duration;
    return true;
}

void ActionInterval::setDuration(float duration) {
    m_duration = (std::isfinite(duration) && duration > 0.0f) ? duration : 0.0f;
}

ActionInterval* ActionInterval::clone() const {
    Action::clone();
    return nullptr;
}

ActionInterval* ActionInterval::reverse() const {
    Action::reverse();
    return nullptr;
}

// The call through the member pointer is still virtual, so each action's own override makes its
// copy or reverse.
std::optional<std::vector<ActionInterval*>> ActionInterval::eachOf(const std::vector<RefPtr<ActionInterval>>& actions,
                                                                   ActionInterval* (ActionInterval::*make)() const) {
    std::vector<ActionInterval*> made;
    for (const auto& action : actions) {
        ActionInterval* result = (action.get()->*make)();
        if (!result) {
            return std::nullopt;
        }
        made.push_back(result);
    }
    return made;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

float ActionInterval::progress() const {
    // A duration of 0 passes this test at once, so the division below never has a zero divisor.
    if (m_elapsed + kEndTolerance >= m_duration) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f);
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    update(progress());
}

bool ActionInterval::isDone() const { return m_elapsed + kEndTolerance >= m_duration; }

void ActionInterval::jumpToEnd() {
    // An action already past its end gets a step of 0, which repeats update(1) instead of turning
    // time back.
    const double remaining = std::max(0.0, static_cast<double>(m_duration) - m_elapsed);
    step(static_cast<float>(remaining));
}

}  // namespace engine

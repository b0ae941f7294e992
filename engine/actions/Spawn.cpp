/*
 * Starts its actions together and gives each its own progress from the shared time. m_finished
 * marks those already ended, so that neither update nor stop touches them again until the next
 * start.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

Spawn* Spawn::create(const std::vector<ActionInterval*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("Error: Spawn with a missing action");
        return nullptr;
    }
    auto* spawn = new Spawn();
    float longest = 0.0f;
    for (ActionInterval* action : actions) {
        spawn->m_actions.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    return finishCreate(spawn, spawn->initWithDuration(longest));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (auto& action : m_actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    const float now = t * m_duration;
    // m_target is part of the condition because an inner update can stop the whole Spawn, and the
    // remaining actions must then be left alone.
    for (std::size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) {
            continue;
        }
        ActionInterval& action = *m_actions[i];
        const float duration = action.getDuration();
        if (duration >= m_duration && duration > 0.0f) {
            // The longest actions follow the progress as it is, overshoot included.
            action.update(t);
            continue;
        }
        // In a Spawn of 4 seconds, an action of 2 seconds is at 0.5 when t = 0.25 and ends at t =
        // 0.5. One without duration ends in the first update.
        const float local = duration > 0.0f ? now / duration : 1.0f;
        if (local < 1.0f) {
            action.update(local);
            continue;
        }
        action.update(1.0f);
        // If the update stopped this Spawn, stop has already reached this action, which was not
        // yet marked finished.
        if (m_target) {
            action.stop();
            m_finished[i] = true;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        // The size check covers a stop before the first start, when m_finished is still empty.
        if (i < m_finished.size() && !m_finished[i]) {
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    const auto copies = eachOf(m_actions, &ActionInterval::clone);
    return copies ? create(*copies) : nullptr;
}

Spawn* Spawn::reverse() const {
    const auto reversed = eachOf(m_actions, &ActionInterval::reverse);
    return reversed ? create(*reversed) : nullptr;
}

}  // namespace engine

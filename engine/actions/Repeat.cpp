/*
 * Maps one overall progress onto several runs of an inner action. m_completed counts the finished
 * runs; while it is below m_times the inner action is started, and once they are equal it is
 * already stopped.
 */
#include "engine/actions/Repeat.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

Repeat* Repeat::create(ActionInterval* action, unsigned times) {
    if (!action) {
        log("Error: Repeat without an action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->m_inner = RefPtr<ActionInterval>(action);
    repeat->m_times = times;
    return finishCreate(repeat, repeat->initWithDuration(action->getDuration() * static_cast<float>(times)));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    // With zero times the inner action is never started, updated or stopped.
    if (m_times > 0) {
        m_inner->startWithTarget(target);
    }
}

void Repeat::update(float t) {
    if (!m_target || m_completed >= m_times) {
        return;
    }
    // The whole part counts finished runs, the rest is progress in the current one: 3 times at t =
    // 0.5 gives 1.5, so one run is finished and the second stands at 0.5.
    const float runs = t * static_cast<float>(m_times);
    while (m_completed < m_times && runs >= static_cast<float>(m_completed + 1)) {
        m_inner->update(1.0f);
        // The inner update may have stopped this action.
        if (!m_target) {
            return;
        }
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) {
            m_inner->startWithTarget(m_target);
        }
    }
    if (m_completed < m_times) {
        m_inner->update(runs - static_cast<float>(m_completed));
    }
}

void Repeat::stop() {
    if (m_completed < m_times) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy, m_times) : nullptr;
}

Repeat* Repeat::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed, m_times) : nullptr;
}

}  // namespace engine

/*
 * Steps an inner action and restarts it whenever it is done, carrying surplus time over. The loop
 * lets one large step cover several runs.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("Error: RepeatForever without an action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->m_inner = RefPtr<ActionInterval>(action);
    return finishCreate(repeat, true);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    // m_target is checked each time round because the inner step may have stopped this action.
    while (m_target && m_inner->isDone()) {
        // Taken before the restart begins a new run. For a duration of 1 and an elapsed time of
        // 2.5 it is 1.5, enough for another full run and half of the next.
        const float overflow = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        if (m_inner->getDuration() <= 0.0f || overflow <= 0.0f) {
            // An instant run goes once a frame; an exact end leaves nothing to carry.
            break;
        }
        m_inner->step(overflow);
    }
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

}  // namespace engine

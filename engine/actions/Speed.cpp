/*
 * Scales the time passed to an inner action; being done is decided by the inner action alone.
 */
#include "engine/actions/Speed.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) {
        log("Error: Speed without an action");
        return nullptr;
    }
    auto* result = new Speed();
    result->m_inner = RefPtr<ActionInterval>(action);
    result->m_speed = speed;
    return finishCreate(result, true);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// At speed 2, a dt of 0.5 advances the inner action by 1 second, so it takes half its duration.
void Speed::step(float dt) { m_inner->step(dt * m_speed); }

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

bool Speed::isDone() const { return m_inner->isDone(); }

Speed* Speed::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy, m_speed) : nullptr;
}

// Reverses the inner action and keeps the speed; null if the inner action has no reverse.
Speed* Speed::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed, m_speed) : nullptr;
}

}  // namespace engine

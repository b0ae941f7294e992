/*
 * Plays an interval action on a node fixed at creation, whatever node the wrapper itself is run
 * on. The wrapper takes over the inner action's duration and hands on the start, each progress
 * value and the stop.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, ActionInterval* action) {
    if (!target || !action) {
        log("Error: TargetedAction without a target or an action");
        return nullptr;
    }
    auto* targeted = new TargetedAction();
    targeted->m_forcedTarget = RefPtr<Node>(target);
    targeted->m_inner = RefPtr<ActionInterval>(action);
    return finishCreate(targeted, targeted->initWithDuration(action->getDuration()));
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(m_forcedTarget.get());
}

void TargetedAction::update(float t) { m_inner->update(t); }

void TargetedAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

TargetedAction* TargetedAction::clone() const {
    // The inner action is cloned too, so that two wrappers never drive the same one.
    ActionInterval* copy = m_inner->clone();
    return copy ? create(m_forcedTarget.get(), copy) : nullptr;
}

TargetedAction* TargetedAction::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    // An inner action without a reverse yields null here too.
    return reversed ? create(m_forcedTarget.get(), reversed) : nullptr;
}

}  // namespace engine

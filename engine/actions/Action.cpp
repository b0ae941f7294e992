/*
 * Gives action kinds their default behaviour: starting records the target, stopping clears it, and
 * an action that overrides nothing does no work and already counts as done.
 */
#include "engine/actions/Action.h"

#include "engine/Log.h"

namespace engine {

Action* Action::clone() const {
    log("Error: this action cannot be copied");
    return nullptr;
}

Action* Action::reverse() const {
    log("Error: this action has no reverse");
    return nullptr;
}

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

}  // namespace engine

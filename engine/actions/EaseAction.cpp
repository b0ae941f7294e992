/*
 * Bends the progress of an inner action. The wrapper alone keeps time and hands each eased value
 * straight to the inner update(), without using the inner step(), so starting and stopping must be
 * passed on as well.
 */
#include "engine/actions/EaseAction.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

EaseAction* EaseAction::create(ActionInterval* action, EaseKind kind) {
    return create(action, kind, defaultEaseParameter(kind));
}

EaseAction* EaseAction::create(ActionInterval* action, EaseKind kind, float parameter) {
    if (!action) {
        log("Error: EaseAction without an action");
        return nullptr;
    }
    auto* eased = new EaseAction();
    eased->m_inner = RefPtr<ActionInterval>(action);
    eased->m_kind = kind;
    eased->m_parameter = parameter;
    return finishCreate(eased, eased->initWithDuration(action->getDuration()));
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseAction::update(float t) { m_inner->update(ease(m_kind, t, m_parameter)); }

void EaseAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

EaseAction* EaseAction::clone() const {
    ActionInterval* copy = m_inner->clone();
    return copy ? create(copy, m_kind, m_parameter) : nullptr;
}

// Playing backwards needs both the inner reverse and the mirrored curve: a move that began slowly
// must now end slowly. Without an inner reverse the result is null.
EaseAction* EaseAction::reverse() const {
    ActionInterval* reversed = m_inner->reverse();
    return reversed ? create(reversed, reversedEase(m_kind), m_parameter) : nullptr;
}

}  // namespace engine

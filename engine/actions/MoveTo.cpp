/*
 * Turns a fixed end position into a MoveBy delta at start, then writes positions without MoveBy's
 * correction for outside moves.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->m_end = position;
    return finishCreate(action, action->initWithDuration(duration));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs m_start, so the base call comes first.
    m_delta = m_end - m_start;
}

void MoveTo::update(float t) {
    if (m_target) {
        m_target->setPosition(m_start + m_delta * t);
    }
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

// Gives null, which makes a wrapper such as Repeat return null from its reverse too.
MoveBy* MoveTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

}  // namespace engine

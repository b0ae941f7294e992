/*
 * Moves a node along a straight path whose origin shifts with outside moves.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->m_delta = delta;
    return finishCreate(action, action->initWithDuration(duration));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_previous = m_start;
}

// Compares the node's position with the one written last. With start 0, delta 100 and t = 0.5 it
// writes 50; if something then moves the node to 60, start becomes 10 and t = 0.6 writes 70.
void MoveBy::update(float t) {
    if (!m_target) {
        return;
    }
    // Whatever else moved the node since the last step moves the whole path along.
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + m_delta * t;
    m_target->setPosition(m_previous);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace engine

/*
 * Adds a share of the angle to the rotation read at start. Each update writes an absolute value,
 * so rotation set by others meanwhile is overwritten.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new RotateBy();
    action->m_delta = deltaAngle;
    return finishCreate(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) {
        // From 30 with a delta of 90, t = 0.5 writes 75.
        m_target->setRotation(m_start + m_delta * t);
    }
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }

RotateBy* RotateBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace engine

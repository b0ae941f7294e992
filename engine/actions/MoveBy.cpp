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
}

void MoveBy::update(float t) {
    if (m_target) {
        m_target->setPosition(m_start + m_delta * t);
    }
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace engine

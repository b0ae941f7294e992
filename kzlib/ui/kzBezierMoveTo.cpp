#include "kzlib/ui/kzBezierMoveTo.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

kzBezierMoveTo* kzBezierMoveTo::create(float duration, const engine::Vec2& to, const kzBezier& curve) {
    auto* action = new kzBezierMoveTo();
    action->m_end = to;
    const bool initialised = action->init(
        duration,
        [action](engine::Node* node, float v) { node->setPosition(action->m_start * (1 - v) + action->m_end * v); },
        curve);
    return engine::finishCreate(action, initialised);
}

void kzBezierMoveTo::startWithTarget(engine::Node* target) {
    kzBezierAction::startWithTarget(target);
    m_start = target->getPosition();
}

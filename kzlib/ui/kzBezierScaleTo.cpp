#include "kzlib/ui/kzBezierScaleTo.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

kzBezierScaleTo* kzBezierScaleTo::create(float duration, float to, const kzBezier& curve) {
    auto* action = new kzBezierScaleTo();
    action->m_end = to;
    const bool initialised = action->init(
        duration, [action](engine::Node* node, float v) { node->setScale(action->m_start * (1 - v) + action->m_end * v); },
        curve);
    return engine::finishCreate(action, initialised);
}

void kzBezierScaleTo::startWithTarget(engine::Node* target) {
    kzBezierAction::startWithTarget(target);
    m_start = target->getScale();
}

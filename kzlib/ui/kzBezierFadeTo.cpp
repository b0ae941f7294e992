#include "kzlib/ui/kzBezierFadeTo.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

kzBezierFadeTo* kzBezierFadeTo::create(float duration, std::uint8_t to, const kzBezier& curve) {
    auto* action = new kzBezierFadeTo();
    action->m_end = to;
    const bool initialised = action->init(
        duration,
        [action](engine::Node* node, float v) {
            const float opacity = action->m_start * (1 - v) + action->m_end * v;
            node->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
        },
        curve);
    return engine::finishCreate(action, initialised);
}

void kzBezierFadeTo::startWithTarget(engine::Node* target) {
    kzBezierAction::startWithTarget(target);
    m_start = target->getOpacity();
}

/*
 * Interpolates opacity between the value read in startWithTarget and m_to, which FadeIn and
 * FadeOut preset.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    action->m_to = opacity;
    return finishCreate(action, action->initWithDuration(duration));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) {
        const float value = m_from + (static_cast<float>(m_to) - m_from) * t;
        // Clamped while still a float, as converting an out-of-range float to uint8_t is
        // undefined: 0 to 255 at t = 1.1 gives 280.5, written as 255.
        m_target->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)));
    }
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_to); }

}  // namespace engine

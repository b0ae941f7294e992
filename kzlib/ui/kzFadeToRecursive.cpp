/*
 * Runs an opacity fade as a timed action: the start value is read from the target at the start,
 * then each update writes one interpolated value to the whole subtree.
 */
#include "kzlib/ui/kzFadeToRecursive.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"
#include "kzlib/ui/kzScenix.h"

kzFadeToRecursive* kzFadeToRecursive::create(float duration, std::uint8_t opacity) {
    auto* action = new kzFadeToRecursive();
    return engine::finishCreate(action, action->initWithDuration(duration, opacity));
}

bool kzFadeToRecursive::initWithDuration(float duration, std::uint8_t opacity) {
    m_toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

void kzFadeToRecursive::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Only the target's own opacity is sampled, so children with another opacity jump to the
    // fade's value at the first update.
    m_fromOpacity = target->getOpacity();
}

void kzFadeToRecursive::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    // From 200 to 100 at t = 0.25 this gives 200 - 25 = 175.
    const float value = m_fromOpacity + (static_cast<float>(m_toOpacity) - m_fromOpacity) * t;
    kzScenix::SetOpacityRecursive(m_target, static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

kzFadeToRecursive* kzFadeToRecursive::clone() const { return create(m_duration, m_toOpacity); }

#include "engine/actions/TintTo.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
std::uint8_t channel(std::uint8_t from, std::uint8_t to, float t) {
    const float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->m_to = color;
    return finishCreate(action, action->initWithDuration(duration));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (m_target) {
        m_target->setColor(
            Color3B(channel(m_from.r, m_to.r, t), channel(m_from.g, m_to.g, t), channel(m_from.b, m_to.b, t)));
    }
}

TintTo* TintTo::clone() const { return create(m_duration, m_to); }

}  // namespace engine

/*
 * Tints a node by adding a growing share of signed deltas to the colour it had at the start. Each
 * update works from that stored colour, not the current one, so rounding does not build up.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
std::uint8_t channel(std::uint8_t from, short delta, float t) {
    // Clamping must come before the cast, as an out-of-range float has no defined byte value: 200
    // + 100 * 1 gives 255, 50 - 100 * 0.8 gives 0.
    return static_cast<std::uint8_t>(std::clamp(from + delta * t, 0.0f, 255.0f));
}
}  // namespace

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
    auto* action = new TintBy();
    action->m_deltaR = deltaRed;
    action->m_deltaG = deltaGreen;
    action->m_deltaB = deltaBlue;
    return finishCreate(action, action->initWithDuration(duration));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t) {
    if (m_target) {
        m_target->setColor(Color3B(channel(m_from.r, m_deltaR, t), channel(m_from.g, m_deltaG, t),
                                   channel(m_from.b, m_deltaB, t)));
    }
}

TintBy* TintBy::clone() const { return create(m_duration, m_deltaR, m_deltaG, m_deltaB); }

TintBy* TintBy::reverse() const {
    return create(m_duration, static_cast<short>(-m_deltaR), static_cast<short>(-m_deltaG),
                  static_cast<short>(-m_deltaB));
}

}  // namespace engine

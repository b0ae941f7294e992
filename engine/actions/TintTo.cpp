/*
 * Reaches a fixed colour by working out, at the start, the deltas that the inherited update()
 * applies.
 */
#include "engine/actions/TintTo.h"

#include "engine/core/RefFactory.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->m_to = color;
    return finishCreate(action, action->initWithDuration(duration));
}

void TintTo::startWithTarget(Node* target) {
    TintBy::startWithTarget(target);
    // Needs m_from, which the base call has just filled; going from 200 to 50 gives -150.
    m_deltaR = static_cast<short>(m_to.r - m_from.r);
    m_deltaG = static_cast<short>(m_to.g - m_from.g);
    m_deltaB = static_cast<short>(m_to.b - m_from.b);
}

TintTo* TintTo::clone() const { return create(m_duration, m_to); }

TintBy* TintTo::reverse() const {
    ActionInterval::reverse();
    // Callers must expect null.
    return nullptr;
}

}  // namespace engine

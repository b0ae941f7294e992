/*
 * Reuses ScaleTo's interpolation, with m_endX and m_endY holding factors instead of final scales.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/core/RefFactory.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->m_endX = factorX;
    action->m_endY = factorY;
    return finishCreate(action, action->initWithDuration(duration));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the deltas ScaleTo has just computed, which took the factors for scales. Start 2
    // with factor 3 gives delta 4, ending at 6.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::reverse() const { return create(m_duration, 1.0f / m_endX, 1.0f / m_endY); }

}  // namespace engine

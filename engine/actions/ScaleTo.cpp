/*
 * Interpolates both scale axes separately from the values read at start; the single-scale create
 * uses the same value for both.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    return finishCreate(action, action->initWithDuration(duration));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // update relies on the start values and deltas alone, so ScaleBy can change the outcome by
    // replacing the deltas after this method. From 1 to 3 the delta is 2.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (m_target) {
        m_target->setScaleX(m_startX + m_deltaX * t);
        m_target->setScaleY(m_startY + m_deltaY * t);
    }
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

}  // namespace engine

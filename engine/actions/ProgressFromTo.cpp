/*
 * Drives a node's percentage through the ProgressDisplay interface, looked up once at start and
 * kept for the updates. reverse simply swaps the two ends.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/Log.h"
#include "engine/actions/ProgressDisplay.h"
#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->m_from = fromPercentage;
    action->m_to = toPercentage;
    return finishCreate(action, action->initWithDuration(duration));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A node without that interface leaves m_display null: the error is logged once per start and
    // the updates then do nothing.
    m_display = dynamic_cast<ProgressDisplay*>(target);
    if (!m_display) {
        log("Error: progress action on a node without a percentage");
    }
}

void ProgressFromTo::update(float t) {
    // m_display is not reset on stop here, so m_target is tested as well.
    if (m_display && m_target) {
        m_display->setPercentage(m_from + (m_to - m_from) * t);
    }
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }

}  // namespace engine

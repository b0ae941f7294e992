/*
 * Reuses ProgressFromTo's update, but takes the starting percentage from the node at each start.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/actions/ProgressDisplay.h"
#include "engine/core/RefFactory.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    auto* action = new ProgressTo();
    action->m_to = toPercentage;
    return finishCreate(action, action->initWithDuration(duration));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // The base call has just set m_display; it is null for a node without a percentage.
    if (m_display) {
        m_from = m_display->getPercentage();
    }
}

ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }

// Gives null, as the starting percentage is not a parameter.
ProgressFromTo* ProgressTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

}  // namespace engine

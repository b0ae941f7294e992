/*
 * Computes a RotateBy delta from the target angle at each start and leaves the updates to
 * RotateBy.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/core/RefFactory.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    action->m_end = angle;
    return finishCreate(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // fmod keeps the sign and drops full turns. From 350 to 10 it gives -340, which becomes +20;
    // exactly 180 either way stays.
    float delta = std::fmod(m_end - m_start, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    m_delta = delta;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_end); }

RotateBy* RotateTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

}  // namespace engine

/*
 * Sets the target's position outright and ignores the progress value, so repeating the update
 * writes the same position. clone carries the position over.
 */
#include "engine/actions/Place.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->m_position = position;
    return finishCreate(action, true);
}

void Place::update(float) {
    if (m_target) {
        m_target->setPosition(m_position);
    }
}

Place* Place::clone() const { return create(m_position); }

}  // namespace engine

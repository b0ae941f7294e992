/*
 * Flips a node's visibility on each update, ignoring the progress value.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() { return finishCreate(new ToggleVisibility(), true); }

void ToggleVisibility::update(float) {
    if (m_target) {
        m_target->setVisible(!m_target->isVisible());
    }
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// A toggle undoes a toggle, so the reverse is just another one.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

}  // namespace engine

/*
 * Makes the target node visible in its update and ignores the progress value. With no parameters
 * to copy, clone is a plain create.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return finishCreate(new Show(), true); }

void Show::update(float) {
    if (m_target) {
        m_target->setVisible(true);
    }
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

}  // namespace engine

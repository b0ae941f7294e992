/*
 * Takes the target node out of its parent. This can stop the running action from inside its own
 * update, so containers such as Sequence recheck m_target afterwards.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    return finishCreate(action, true);
}

void RemoveSelf::update(float) {
    if (m_target) {
        m_target->removeFromParentAndCleanup(m_cleanup);
    }
}

RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }

}  // namespace engine

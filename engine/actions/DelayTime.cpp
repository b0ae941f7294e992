/*
 * Lets time pass: the inherited step() and isDone() count out the duration while update() does
 * nothing, and its reverse is an equal wait.
 */
#include "engine/actions/DelayTime.h"

#include "engine/core/RefFactory.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return finishCreate(action, action->initWithDuration(duration));
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return create(m_duration); }

DelayTime* DelayTime::reverse() const { return create(m_duration); }

}  // namespace engine

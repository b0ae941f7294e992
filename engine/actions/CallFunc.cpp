/*
 * Calls a stored function from update(); create() turns an empty one away, so the call needs no
 * check, and a clone holds its own copy.
 */
#include "engine/actions/CallFunc.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) {
        log("Error: CallFunc without a function");
        return nullptr;
    }
    auto* action = new CallFunc();
    action->m_function = std::move(function);
    return finishCreate(action, true);
}

void CallFunc::update(float) { m_function(); }

CallFunc* CallFunc::clone() const { return create(m_function); }

}  // namespace engine

#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once.
class CallFunc : public ActionInstant {
public:
    // Null for an empty function.
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> m_function;
};

}  // namespace engine

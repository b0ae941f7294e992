#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// An action of duration 0: its whole effect happens in update(1), on its first step.
class ActionInstant : public ActionInterval {
protected:
    ActionInstant() = default;
};

}  // namespace engine

/*
 * Declares an instant action that flips whether its target is shown and adds no state of its own.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

}  // namespace engine

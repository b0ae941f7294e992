#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace engine {

// Moves a ProgressDisplay node's percentage from its value at the start to the given one.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);

    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
    ProgressFromTo* reverse() const override;
};

}  // namespace engine

#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the node's scale at the start of the action by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

}  // namespace engine

#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

// Turns the node to an angle the short way round (at most 180 degrees either way).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
    RotateBy* reverse() const override;

private:
    float m_end = 0.0f;
};

}  // namespace engine

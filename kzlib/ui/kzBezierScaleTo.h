#pragma once

#include "kzlib/ui/kzBezierAction.h"

// Scales its node uniformly from its scale when the action starts to a value, along the curve.
class kzBezierScaleTo : public kzBezierAction {
public:
    static kzBezierScaleTo* create(float duration, float to, const kzBezier& curve);

    void startWithTarget(engine::Node* target) override;

private:
    kzBezierScaleTo() = default;

    float m_start = 1;
    float m_end = 1;
};

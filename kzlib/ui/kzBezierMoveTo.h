#pragma once

#include "engine/core/Vec2.h"
#include "kzlib/ui/kzBezierAction.h"

// Moves its node from where it stands when the action starts to a point, along the curve.
class kzBezierMoveTo : public kzBezierAction {
public:
    static kzBezierMoveTo* create(float duration, const engine::Vec2& to, const kzBezier& curve);

    void startWithTarget(engine::Node* target) override;

private:
    kzBezierMoveTo() = default;

    engine::Vec2 m_start;
    engine::Vec2 m_end;
};

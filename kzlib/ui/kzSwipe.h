#pragma once

#include "kzlib/ui/kzSwipeBase.h"

// A swipe free between two positions: the main menu's screens and scrollable popups. Released
// inside its limits it glides on by inertia; released beyond them, a vertical swipe moves back
// in MOVE_BACK_TIME.
class kzSwipe : public kzSwipeBase {
public:
    static constexpr float MOVE_BACK_TIME = 0.4f;

    // a and b are two corners of the allowed positions; all four coordinates 0 keeps the
    // limits and frees both axes.
    void Init(const engine::Rect& area, engine::Node* node, const engine::Vec2& a, const engine::Vec2& b, bool inertia,
              int buttonLayer);
    void Update(float dt) override;
    void SetMaxSwipablePositions(const engine::Vec2& a, const engine::Vec2& b);

    // Pixels per second along the free axis while launched.
    float velocity = 0;
    float friction = 5.0f;
    bool inertia = true;
    engine::Vec2 min;
    engine::Vec2 max;

protected:
    bool _LaunchSwipable() override;
    void _StopLaunch() override;
    float _GetMinX() override { return min.x; }
    float _GetMaxX() override { return max.x; }
    float _GetMinY() override { return min.y; }
    float _GetMaxY() override { return max.y; }

    void _CheckMinMax(const engine::Vec2& a, const engine::Vec2& b);
    bool _RunActionIfOutOfBounds();

private:
    using kzSwipeBase::Init;
    bool _IsOutOfBoundsY() const;
};

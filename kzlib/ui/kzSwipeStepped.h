#pragma once

#include "kzlib/ui/kzSwipeBase.h"

// The paged swipe: the node slides through a row of equally spaced pages, follows the finger
// with the rubber band beyond the first and last page, and on release moves to the next page,
// the previous one or back to the current one.
class kzSwipeStepped : public kzSwipeBase {
public:
    // A release moves one page after a drag of this share of a page...
    static constexpr float STEP_DRAG_SHARE = 0.3f;
    // ...or faster than this share of the safe area a second.
    static constexpr float STEP_SPEED = 0.2f;

    // Page i lies at origin + stepSize x i along the axis. A negative stepSize numbers the
    // pages the other way (reversed): the same row, page 0 at the far end. The node is placed
    // on the current page at once. Only horizontal swipes are supported.
    void Init(const engine::Rect& area, engine::Node* node, int stepCount, float origin, float stepSize, int step,
              kzSwipeDir dir, int buttonLayer);
    // Moves to the page over moveDuration; the current step changes at once.
    void SetCurrentStep(int step);
    // Where the node stands, in pages; 0 without a node.
    float GetCurrentStepAsFloat() const;
    void ImGui() override;

    bool reversed = false;
    int stepCount = 0;
    int currentStep = 0;
    float stepSize = 0;
    float origin = 0;
    // Seconds; the creator sets it.
    float moveDuration = 0;

protected:
    bool _LaunchSwipable() override;
    // A finger taking the swipe, or its disabling, stops the move to a page.
    void _StopLaunch() override;
    float _GetMinX() override { return origin; }
    float _GetMaxX() override { return _GetLastPage(); }
    float _GetMinY() override { return origin; }
    float _GetMaxY() override { return _GetLastPage(); }

    void _Animate(int step);
    engine::Vec2 _ComputePositionFromStep(int step) const;

private:
    using kzSwipeBase::Init;
    float _GetLastPage() const { return origin + stepSize * static_cast<float>(stepCount - 1); }
};

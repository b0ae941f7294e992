/*
 * Places a node on equally spaced pages and moves it to a neighbouring page, or back, when the
 * finger lets go. Pages are stored with a positive step size, so a higher step always means a
 * higher coordinate. currentStep changes as soon as a move starts, while the node arrives
 * moveDuration later.
 */
#include "kzlib/ui/kzSwipeStepped.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzGraphics.h"

void kzSwipeStepped::Init(const engine::Rect& area_, engine::Node* node_, int stepCount_, float origin_,
                          float stepSize_, int step, kzSwipeDir dir_, int buttonLayer_) {
    if (node_ == nullptr) {
        kzLogError("kzSwipeStepped: no node to swipe, the swipe stays disabled");
        Disable();
        return;
    }
    // A move to a page of the former set-up would carry the node away from its new page.
    _StopLaunch();
    kzSwipeBase::Init(area_, node_, buttonLayer_);
    stepCount = stepCount_;
    stepSize = stepSize_;
    origin = origin_;
    currentStep = step;
    // Renumbers the same row from its other end. With 5 pages, origin 0, stepSize -300 and step 1,
    // the origin becomes -1200 and the step 3, which is still -1200 + 900 = -300.
    if (stepSize < 0) {
        reversed = true;
        currentStep = stepCount - 1 - step;
        origin = origin + stepSize * static_cast<float>(stepCount - 1);
        stepSize = -stepSize;
    }
    dir = dir_;
    if (dir != horizontal) {
        kzLogError("unsupported direction");
    }
    // Needs origin, stepSize and dir, so it comes after they are set.
    node->setPosition(_ComputePositionFromStep(currentStep));
}

void kzSwipeStepped::SetCurrentStep(int step) {
    if (step != currentStep) {
        _Animate(step);
    }
}

void kzSwipeStepped::_Animate(int step) {
    _RunMoveAction(_ComputePositionFromStep(step), moveDuration);
    currentStep = step;
}

engine::Vec2 kzSwipeStepped::_ComputePositionFromStep(int step) const {
    const float page = origin + stepSize * static_cast<float>(step);
    const engine::Vec2 position = GetSwipablePosition();
    return dir == horizontal ? engine::Vec2(page, position.y) : engine::Vec2(position.x, page);
}

float kzSwipeStepped::GetCurrentStepAsFloat() const {
    if (!node || stepSize == 0) {
        return 0;
    }
    return (node->getPositionX() - origin) / stepSize;
}

bool kzSwipeStepped::_LaunchSwipable() {
    const engine::Vec2 distance = gesture->GetDistance();
    const engine::Vec2 velocity = gesture->GetVelocity();
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Size safe = graphics != nullptr ? graphics->resolution : engine::Size();
    const float side = dir == horizontal ? safe.width : safe.height;
    // Without a known screen size the speed counts as 0 and the drag distance alone decides.
    const float speed = side > 0 ? (dir == horizontal ? velocity.x : velocity.y) / side : 0;
    int step = currentStep;
    // With pages 300 apart, a drag of 90 or more turns the page; a quick flick does so over a
    // shorter way.
    if (distance.length() >= STEP_DRAG_SHARE * std::fabs(stepSize) || std::fabs(speed) > STEP_SPEED) {
        step = distance.x > 0 ? std::min(step + 1, stepCount - 1) : std::max(step - 1, 0);
    }
    _RunMoveAction(_ComputePositionFromStep(step), moveDuration);
    currentStep = step;
    // Even a return to the same page is a timed move, so the state is launched until the action's
    // end call.
    return true;
}

// Leaves the state alone; Init, Disable and the taking of a gesture each set it afterwards.
void kzSwipeStepped::_StopLaunch() {
    if (moveAction != nullptr) {
        if (node) {
            node->stopActionByTag(MOVE_ACTION_TAG);
        }
        moveAction = nullptr;
    }
}

void kzSwipeStepped::ImGui() {
    ImGui::Text("   Step: %d", currentStep);
    ImGui::Text("   StepAsFloat: %.2f", GetCurrentStepAsFloat());
}

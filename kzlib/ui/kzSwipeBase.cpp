/*
 * Turns one finger's gesture into the position of a node or a bare point. Update waits for a
 * primary gesture, _CheckForEnablingGesture takes it once it has travelled far enough, and _Drag
 * then follows it until the finger lifts or the button layer changes. The derived class supplies
 * the limits and decides in _LaunchSwipable what follows the release. Each swipe adds itself to
 * the swipe manager when built and removes itself when destroyed.
 */
#include "kzlib/ui/kzSwipeBase.h"

#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzTween.h"

namespace {

// Without a selector the layer is 0, so swipes on layer 0 or -1 answer.
int _CurrentLayer() {
    const kzButtonLayerSelector* selector = kzButtonLayerSelector::Get();
    return selector != nullptr ? selector->currentLayer : 0;
}

}  // namespace

kzSwipeBase::kzSwipeBase() {
    if (kzSwipes* swipes = kzSwipes::Get()) {
        swipes->Add(this);
    } else {
        kzLogError("kzSwipeBase: no swipe manager, the swipe will not move");
    }
}

kzSwipeBase::~kzSwipeBase() {
    // The move back's end call points at this swipe.
    if (node && moveAction != nullptr) {
        // Done directly because a virtual call to _StopLaunch from this destructor would reach the
        // empty base version.
        node->stopActionByTag(MOVE_ACTION_TAG);
    }
    if (kzSwipes* swipes = kzSwipes::Get()) {
        swipes->Remove(this);
    }
}

// Leaves a running move alone: a derived Init must call _StopLaunch first, while node is still the
// old one.
void kzSwipeBase::Init(const engine::Rect& area_, engine::Node* node_, int buttonLayer_) {
    state = off;
    gesture = nullptr;
    node = node_;
    area = area_;
    buttonLayer = buttonLayer_;
    waitForRelease = true;
}

// Drops the finger without a launch: the node stays where it was dragged, and a running move back
// goes on.
void kzSwipeBase::Reset() {
    gesture = nullptr;
    state = off;
}

void kzSwipeBase::Disable() {
    // Must come first: it needs the node to stop the action, and an override may set the state to
    // off.
    _StopLaunch();
    gesture = nullptr;
    state = disabled;
    node = nullptr;
}

engine::Vec2 kzSwipeBase::GetSwipablePosition() const { return node ? node->getPosition() : point; }

void kzSwipeBase::SetSwipablePosition(const engine::Vec2& position) {
    if (node) {
        node->setPosition(position);
    } else {
        point = position;
    }
}

void kzSwipeBase::EnsureSwipableIsInBounds() {
    if (!node) {
        return;
    }
    const engine::Vec2 start = node->getPosition();
    if (dir == horizontal || dir == both) {
        if (start.x < _GetMinX()) {
            node->setPositionX(_GetMinX());
        } else if (start.x > _GetMaxX()) {
            node->setPositionX(_GetMaxX());
        }
    }
    if (dir == vertical || dir == both) {
        if (start.y < _GetMinY()) {
            node->setPositionY(_GetMinY());
        } else if (start.y > _GetMaxY()) {
            node->setPositionY(_GetMaxY());
        }
    }
}

bool kzSwipeBase::IsAnySwipeActionRunning() const { return node && node->getNumberOfRunningActions() > 0; }

// Joins up at the limits without a jump. With limits 0 to 100, a value of 150 gives 100 + 0.3 x 50
// = 115, and -50 gives -15.
float kzSwipeBase::_AdaptOutOfBounds(float value, float min, float max) {
    if (value < min) {
        return min - RUBBER_BAND * (min - value);
    }
    if (value > max) {
        return max + RUBBER_BAND * (value - max);
    }
    return value;
}

std::string kzSwipeBase::_StateToStr(kzSwipeState state) {
    switch (state) {
        case just_active: return "just_active";
        case active: return "active";
        case launched: return "launched";
        case off: return "off";
        case disabled: return "disabled";
    }
    return "unknown";
}

void kzSwipeBase::_RunMoveAction(const engine::Vec2& target, float duration) {
    if (!node) {
        return;
    }
    // At most one tagged move runs at a time; two would pull the node to different targets.
    node->stopActionByTag(MOVE_ACTION_TAG);
    engine::ActionInterval* move = kzTween::Tween(engine::MoveTo::create(duration, target), TWEEN_QUART_OUT);
    // The end call captures this, so the action must be stopped before the swipe is destroyed.
    engine::Sequence* sequence = engine::Sequence::create(move, engine::CallFunc::create([this] {
                                                              moveAction = nullptr;
                                                              state = off;
                                                          }));
    sequence->setTag(MOVE_ACTION_TAG);
    moveAction = sequence;
    node->runAction(sequence);
}

void kzSwipeBase::Update(float) {
    if (state == disabled) {
        return;
    }
    // just_active lasts from the update that takes the gesture to the start of the next one.
    if (state == just_active) {
        state = active;
    }
    const bool allowed = buttonLayer == -1 || buttonLayer == _CurrentLayer();
    if (gesture == nullptr && allowed) {
        kzInput* input = kzInput::Get();
        const bool anyPrimary = input != nullptr && !input->GetGestures(true).empty();
        if (!anyPrimary) {
            // Cleared only in a frame with no primary finger down, so a touch older than Init
            // cannot take the swipe.
            waitForRelease = false;
        } else if (!waitForRelease) {
            _CheckForEnablingGesture();
        }
    }
    if (gesture == nullptr) {
        return;
    }
    // Losing the button layer in mid-drag ends it just like lifting the finger.
    if (gesture->justUp || !allowed) {
        // _LaunchSwipable reads the gesture, so the pointer is dropped only afterwards.
        const bool launchedNow = _LaunchSwipable();
        gesture = nullptr;
        state = launchedNow ? launched : off;
        return;
    }
    _Drag();
}

void kzSwipeBase::_CheckForEnablingGesture() {
    const kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr) {
        kzLogError("kzSwipeBase: no screen metrics, the swipe cannot be taken");
        return;
    }
    kzGesture* candidate = kzInput::Get()->GetGestures(true).front();
    const bool inside = !candidate->positions.empty() &&
                        area.containsPoint(graphics->ScreenToViewport(candidate->positions.front().position));
    float amount = 0;
    // The free axis must dominate. For a horizontal swipe, deltas of 40 and 30 count as 40, while
    // 30 and 40, or equal ones, count as 0 and fail the distance test below.
    switch (dir) {
        case horizontal:
            amount = std::fabs(candidate->maxDeltaX) > std::fabs(candidate->maxDeltaY) ? std::fabs(candidate->maxDeltaX) : 0;
            break;
        case vertical:
            amount = std::fabs(candidate->maxDeltaY) > std::fabs(candidate->maxDeltaX) ? std::fabs(candidate->maxDeltaY) : 0;
            break;
        case both:
            amount = candidate->maxDelta.length();
            break;
    }
    if (!inside || graphics->PixelsToCentimeters(amount) <= SWIPE_DETECTION_DISTANCE_CM) {
        return;
    }
    // A move back or inertia still running would fight the finger.
    _StopLaunch();
    // Set after _StopLaunch, which may itself set the state to off.
    state = just_active;
    gesture = candidate;
    const engine::Vec2 current = GetSwipablePosition();
    // Subtracting the distance already travelled avoids a jump at take-over: with the node at 200
    // and 12 travelled the offset is 188, so the first drag gives 200 again and a distance of 30
    // gives 218.
    offset = current - candidate->GetDistance();
    if (dir == horizontal) {
        // The locked axis takes the current coordinate whole, since _Drag adds no distance to it.
        offset.y = current.y;
    } else if (dir == vertical) {
        offset.x = current.x;
    }
}

void kzSwipeBase::_Drag() {
    const engine::Vec2 d = gesture->GetDistance();
    // Computed afresh from the offset, not from the node's last position, so the rubber band is
    // not applied on top of itself. With both axes free no band applies.
    float x = offset.x + d.x;
    float y = offset.y + d.y;
    if (dir == horizontal) {
        x = _AdaptOutOfBounds(x, _GetMinX(), _GetMaxX());
        y = offset.y;
    } else if (dir == vertical) {
        x = offset.x;
        y = _AdaptOutOfBounds(y, _GetMinY(), _GetMaxY());
    }
    SetSwipablePosition(engine::Vec2(x, y));
}

/*
 * Adds limits, inertia and a timed move back to the dragging done by the base class. On release
 * the base calls _LaunchSwipable, which either starts the move back or keeps the finger's speed;
 * with a speed the state becomes launched and Update slows the node down frame by frame. A glide
 * that ends beyond a limit finishes with the same move back.
 */
#include "kzlib/ui/kzSwipe.h"

#include <algorithm>
#include <cmath>

#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzGraphics.h"

void kzSwipe::Init(const engine::Rect& area_, engine::Node* node_, const engine::Vec2& a, const engine::Vec2& b,
                   bool inertia_, int buttonLayer_) {
    // A move back still running would carry the content past the new limits, or keep moving a
    // node the swipe no longer holds.
    _StopLaunch();
    kzSwipeBase::Init(area_, node_, buttonLayer_);
    velocity = 0;
    inertia = inertia_;
    SetMaxSwipablePositions(a, b);
    EnsureSwipableIsInBounds();
}

void kzSwipe::SetMaxSwipablePositions(const engine::Vec2& a, const engine::Vec2& b) {
    if (a == engine::Vec2() && b == engine::Vec2()) {
        dir = both;
        return;
    }
    _CheckMinMax(a, b);
    // The free axis follows from the limits: (0, 0) and (0, 300) leave x no room, so the swipe is
    // vertical.
    if (min.x == max.x) {
        dir = vertical;
    } else if (min.y != max.y) {
        dir = both;
    } else {
        dir = horizontal;
    }
}

void kzSwipe::_CheckMinMax(const engine::Vec2& a, const engine::Vec2& b) {
    // Sorted per axis, so the two corners may come in any order.
    min = engine::Vec2(std::min(a.x, b.x), std::min(a.y, b.y));
    max = engine::Vec2(std::max(a.x, b.x), std::max(a.y, b.y));
}

bool kzSwipe::_IsOutOfBoundsY() const {
    const float y = node->getPositionY();
    return y < min.y || y > max.y;
}

bool kzSwipe::_RunActionIfOutOfBounds() {
    if (dir != vertical) {
        kzLogError("not supported");
        return false;
    }
    const engine::Vec2 position = node->getPosition();
    if (position.y < min.y) {
        _RunMoveAction(engine::Vec2(position.x, min.y), MOVE_BACK_TIME);
        return true;
    }
    if (position.y > max.y) {
        _RunMoveAction(engine::Vec2(position.x, max.y), MOVE_BACK_TIME);
        return true;
    }
    return false;
}

bool kzSwipe::_LaunchSwipable() {
    velocity = 0;
    if (node) {
        // The move back wins over inertia; velocity then stays 0 and the false result makes the
        // base set the state to off while the action runs.
        if (!_RunActionIfOutOfBounds() && inertia) {
            const engine::Vec2 speed = gesture->GetVelocity();
            velocity = dir == horizontal ? speed.x : speed.y;
        }
    } else {
        point = engine::Vec2();
    }
    return velocity != 0;
}

void kzSwipe::_StopLaunch() {
    if (moveAction != nullptr) {
        if (node) {
            node->stopActionByTag(MOVE_ACTION_TAG);
        }
        // A stopped sequence never reaches its end call, so the pointer is cleared by hand.
        moveAction = nullptr;
    }
    if (state == launched) {
        velocity = 0;
    }
    state = off;
}

void kzSwipe::Update(float dt) {
    // Runs first, so a release handled there starts to glide in this same frame.
    kzSwipeBase::Update(dt);
    if (state != launched || !node || velocity == 0) {
        return;
    }
    float f = friction;
    if (dir == vertical && _IsOutOfBoundsY()) {
        f = 5 * friction;
    }
    // With friction 5 and dt 0.02 the factor is 0.9, beyond a limit 0.5. The clamp makes a long
    // frame stop the node instead of reversing it.
    velocity *= std::clamp(1 - dt * f, 0.0f, 1.0f);
    engine::Vec2 position = node->getPosition();
    if (dir == horizontal) {
        position.x += velocity * dt;
    } else if (dir == vertical) {
        position.y += velocity * dt;
    }
    node->setPosition(position);
    const kzGraphics* graphics = kzGraphics::Get();
    const float stopSpeed = graphics != nullptr ? graphics->CentimetersToPixels(1.0f) : 0.0f;
    if (std::fabs(velocity) < stopSpeed) {
        velocity = 0;
        // When a move back starts, the state stays launched until the action's end call sets it to
        // off.
        if (!_RunActionIfOutOfBounds()) {
            state = off;
        }
    }
}

#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "kzlib/ui/kzSwipeState.h"

class kzGesture;

// A node (or a bare point) dragged by one finger that starts inside an area of the screen,
// with a rubber band beyond its limits. The swipe keeps its node alive, so its timed move back
// can always be stopped; the move back is stopped whenever the swipe goes away or a new finger
// takes it.
class kzSwipeBase {
public:
    // A finger must travel further than this on the free axis to take the swipe.
    static constexpr float SWIPE_DETECTION_DISTANCE_CM = 0.3f;
    // The share of the finger's travel shown beyond a limit.
    static constexpr float RUBBER_BAND = 0.3f;
    static constexpr int MOVE_ACTION_TAG = 29468;

    kzSwipeBase();
    virtual ~kzSwipeBase();
    kzSwipeBase(const kzSwipeBase&) = delete;
    kzSwipeBase& operator=(const kzSwipeBase&) = delete;

    // area in viewport fractions; buttonLayer -1 answers on every layer. A finger already down
    // must be lifted before the swipe can be taken.
    virtual void Init(const engine::Rect& area, engine::Node* node, int buttonLayer);
    virtual void Update(float dt);
    virtual void ImGui() {}

    void Reset();
    void Disable();
    engine::Vec2 GetSwipablePosition() const;
    void SetSwipablePosition(const engine::Vec2& position);
    // Jumps the node into its limits on the free axes.
    void EnsureSwipableIsInBounds();
    bool IsAnySwipeActionRunning() const;
    bool IsActive() const { return state == just_active || state == active; }

    static float _AdaptOutOfBounds(float value, float min, float max);
    static std::string _StateToStr(kzSwipeState state);

    engine::RefPtr<engine::Node> node;
    engine::Vec2 point;
    engine::Rect area;
    // Held only while just_active or active, and dropped no later than its justUp frame.
    kzGesture* gesture = nullptr;
    // Position at take-over minus the gesture's distance then.
    engine::Vec2 offset;
    int buttonLayer = 0;
    bool waitForRelease = true;
    kzSwipeDir dir = both;
    kzSwipeState state = disabled;
    engine::Action* moveAction = nullptr;

protected:
    virtual bool _LaunchSwipable() { return false; }
    virtual void _StopLaunch() {}
    virtual float _GetMinX() = 0;
    virtual float _GetMaxX() = 0;
    virtual float _GetMinY() = 0;
    virtual float _GetMaxY() = 0;

    void _RunMoveAction(const engine::Vec2& target, float duration);

private:
    void _CheckForEnablingGesture();
    void _Drag();
};

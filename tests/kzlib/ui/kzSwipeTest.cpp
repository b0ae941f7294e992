/*
 * Drives a swipe with synthetic touches on a headless 640 x 480 screen and checks when a finger
 * takes it, how the content follows, and how a drag ends. A typical test calls Init, runs a frame,
 * drags with a finger and reads the swipe's state and the content's position. Frame() steps the
 * engine, the input manager and the swipe manager in that order, so a touch has its effect on a
 * swipe only once a frame has run. Expected positions count from the point where the finger was
 * taken, not from where it went down. Other tests end or replace a swipe while its move back still
 * runs and check that no action stays on the node.
 */
#include "kzlib/ui/kzSwipe.h"

#include <memory>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/scene/Node.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"
#include "tests/kzlib/ui/kzSwipeTestScreen.h"

namespace {

// Areas are fractions of the screen, so on a screen 640 pixels wide the left half ends at x 320.
const engine::Rect WHOLE(0, 0, 1, 1);
const engine::Rect LEFT_HALF(0, 0, 0.5f, 1);

// The swipe screen with a button layer selector beside it.
class kzSwipeTest : public ::testing::Test, protected kztest::kzSwipeTestScreen {
protected:

    // A vertical swipe of content between y -500 and 0, ready for a finger.
    void InitVertical(kzSwipe& swipe, const engine::Rect& area = WHOLE, bool inertia = true) {
        swipe.Init(area, content, engine::Vec2(0, -500), engine::Vec2(0, 0), inertia, -1);
        Frame();
    }

    // Down, one frame, then moves of dy each frame.
    void Drag(int id, float x, float y, float dx, float dy, int moves) {
        // Each move is counted from the start point, so Drag(1, 320, 200, 0, 50, 3) goes through y
        // 250, 300 and 350. The finger is still down afterwards; a test that wants a release must
        // call touchEnd itself.
        headless.touchBegin(id, x, y);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            headless.touchMove(id, x + dx * i, y + dy * i);
            Frame();
        }
    }

    // Frame() does not step the selector, so a test that changes the layer has to call its Update.
    kzButtonLayerSelector selector;
};

// One finger move, in pixels from (320, 240) and made in a single frame, with the answer expected.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TakeCase {
    const char* name;
    kzSwipeDir dir;
    engine::Vec2 move;
    bool takes;
};

class kzSwipeTakeOver : public kzSwipeTest, public ::testing::WithParamInterface<TakeCase> {};

// The cases put the limit at 30 pixels, which is 0.3 cm at this screen's 100 pixels a centimetre:
// exactly 30 does not take, 30.5 does.
TEST_P(kzSwipeTakeOver, NeedsMoreThanAThirdOfACentimetreOnTheFreeAxis) {
    const TakeCase& c = GetParam();
    kzSwipe swipe;
    // Init derives the direction from the corners: an axis on which both corners agree is locked.
    // (0, -500) to (0, 0) therefore gives a vertical swipe, which the ASSERT_EQ confirms before
    // any touch.
    const engine::Vec2 corner = c.dir == vertical ? engine::Vec2(0, -500)
                              : c.dir == horizontal ? engine::Vec2(-500, 0)
                                                    : engine::Vec2(-500, -500);
    swipe.Init(WHOLE, content, corner, engine::Vec2(0, 0), true, -1);
    ASSERT_EQ(swipe.dir, c.dir);
    Frame();
    headless.touchBegin(1, 320, 240);
    Frame();
    headless.touchMove(1, 320 + c.move.x, 240 + c.move.y);
    Frame();
    EXPECT_EQ(swipe.IsActive(), c.takes);
}

// In the diagonal case the 50 pixels upwards would be enough alone; the equally large sideways
// part is what refuses it. In the last case each axis has only 25 pixels, but the length is about
// 35.4, which is over 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, kzSwipeTakeOver,
    ::testing::Values(TakeCase{"VerticalExactlyThreeMillimetres", vertical, {0, -30}, false},
                      TakeCase{"VerticalJustOver", vertical, {0, -30.5f}, true},
                      TakeCase{"VerticalDiagonalIsIgnored", vertical, {-50, -50}, false},
                      TakeCase{"VerticalIgnoresSideways", vertical, {-80, 10}, false},
                      TakeCase{"HorizontalTakesSideways", horizontal, {-40, 10}, true},
                      TakeCase{"HorizontalIgnoresUpwards", horizontal, {10, -40}, false},
                      TakeCase{"BothUsesTheLength", both, {-25, -25}, true}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

// The finger goes from x 500 to x 100 and so crosses into the left half, far beyond the 30 pixel
// limit. Where it went down decides, not where it is now.
TEST_F(kzSwipeTest, AFingerThatStartsOutsideTheAreaNeverTakes) {
    kzSwipe swipe;
    InitVertical(swipe, LEFT_HALF);
    Drag(1, 500, 240, -40, -20, 10);  // ends inside the area
    EXPECT_FALSE(swipe.IsActive());
    EXPECT_EQ(content->getPosition(), engine::Vec2());
}

// The second finger starts inside the area and moves 100 pixels, so only the older finger, still
// held down outside, keeps it from taking.
TEST_F(kzSwipeTest, OnlyTheOldestPrimaryFingerCanTake) {
    kzSwipe swipe;
    InitVertical(swipe, LEFT_HALF);
    headless.touchBegin(1, 500, 240);  // outside, stays down
    Frame();
    Drag(2, 100, 240, 0, -20, 5);
    EXPECT_FALSE(swipe.IsActive());
}

// The finger is already down when Init runs, so its 100 pixels of travel do not count. Once it has
// been lifted, a new finger making the same drag takes the swipe.
TEST_F(kzSwipeTest, AFingerDownAtInitMustBeLiftedFirst) {
    headless.touchBegin(1, 100, 240);
    Frame();
    kzSwipe swipe;
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    for (int i = 1; i <= 5; ++i) {
        headless.touchMove(1, 100, 240 - 20 * i);
        Frame();
    }
    EXPECT_FALSE(swipe.IsActive());
    headless.touchEnd(1, 100, 140);
    Frame(2);
    Drag(2, 100, 240, 0, -20, 5);
    EXPECT_TRUE(swipe.IsActive());
}

TEST_F(kzSwipeTest, DragPastTheLimitShowsAThirdAndMovesBack) {
    kzSwipe swipe;
    InitVertical(swipe);
    Drag(1, 320, 200, 0, 50, 3);  // taken at 50 px, then 150 px up: 100 px past the top limit
    // The overshoot is scaled by 0.3: 100 pixels past the limit show as 30.
    EXPECT_FLOAT_EQ(content->getPositionY(), 30);
    headless.touchEnd(1, 320, 350);
    Frame();
    // The state is already off while the content still moves back, so moveAction is what tells
    // that the move is running.
    EXPECT_EQ(swipe.state, off);
    EXPECT_NE(swipe.moveAction, nullptr);
    EXPECT_FLOAT_EQ(swipe.velocity, 0);
    // The cast cuts off a part frame, so one more frame is added to reach the end of the move.
    Frame(static_cast<int>(kzSwipe::MOVE_BACK_TIME / DT) + 1);
    EXPECT_FLOAT_EQ(content->getPositionY(), 0);
    EXPECT_EQ(swipe.moveAction, nullptr);
    EXPECT_EQ(swipe.state, off);
}

TEST_F(kzSwipeTest, AReleaseInsideTheLimitsGlidesAndStops) {
    kzSwipe swipe;
    // The limits are wide so that the glide has room and is not cut short by a move back.
    swipe.Init(WHOLE, content, engine::Vec2(0, -3000), engine::Vec2(0, 3000), true, -1);
    Frame();
    Drag(1, 320, 100, 0, 40, 5);
    headless.touchEnd(1, 320, 300);
    Frame();
    EXPECT_EQ(swipe.state, launched);
    // 40 pixels a frame at 60 frames a second is a finger speed of 2400 pixels a second; the check
    // asks only for more than 1000, so it does not depend on how the speed is smoothed.
    EXPECT_GT(swipe.velocity, 1000);
    const float released = content->getPositionY();
    Frame(10);
    EXPECT_GT(content->getPositionY(), released);
    Frame(200);
    EXPECT_EQ(swipe.state, off);
    EXPECT_FLOAT_EQ(swipe.velocity, 0);
}

TEST_F(kzSwipeTest, WithoutInertiaAReleaseEndsOff) {
    kzSwipe swipe;
    swipe.Init(WHOLE, content, engine::Vec2(0, -3000), engine::Vec2(0, 3000), false, -1);
    Frame();
    Drag(1, 320, 100, 0, 40, 5);
    headless.touchEnd(1, 320, 300);
    Frame();
    EXPECT_EQ(swipe.state, off);
    EXPECT_FLOAT_EQ(swipe.velocity, 0);
}

TEST_F(kzSwipeTest, AChangeOfTheCurrentLayerReleasesTheDrag) {
    kzSwipe swipe;
    // This swipe is set up for layer 0, where the other tests pass -1. Inertia is off so that the
    // content has no glide of its own after the drag is released.
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 0), false, 0);
    Frame();
    Drag(1, 320, 240, 0, -20, 5);
    ASSERT_TRUE(swipe.IsActive());
    selector.Add(1);  // a popup opens
    selector.Update(DT);
    // The finger is still down and moving when the layer changes, so the release comes from the
    // layer and not from a lifted finger.
    headless.touchMove(1, 320, 100);
    Frame();
    EXPECT_FALSE(swipe.IsActive());
    EXPECT_EQ(swipe.gesture, nullptr);
    // The finger goes on moving: the content (without inertia) stays.
    const float released = content->getPositionY();
    headless.touchMove(1, 320, 50);
    Frame();
    EXPECT_FLOAT_EQ(content->getPositionY(), released);
}

// Without a node the swipe drives only its own point. The point is at -60 and thus inside the
// limits at release, yet it returns to zero and does not glide, although inertia is on.
TEST_F(kzSwipeTest, ABarePointSnapsBackAtRelease) {
    kzSwipe swipe;
    swipe.Init(WHOLE, nullptr, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    Frame();
    Drag(1, 320, 240, 0, -20, 5);
    EXPECT_FLOAT_EQ(swipe.point.y, -60);  // follows from where it was taken, at -40
    headless.touchEnd(1, 320, 140);
    Frame();
    EXPECT_EQ(swipe.point, engine::Vec2());
    EXPECT_EQ(swipe.state, off);
}

// Two zero corners are not taken as limits of zero size: the earlier minimum and maximum stay and
// only the direction changes, from vertical to both.
TEST_F(kzSwipeTest, ZeroCornersKeepTheLimitsAndFreeBothAxes) {
    kzSwipe swipe;
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    swipe.Init(WHOLE, content, engine::Vec2(), engine::Vec2(), true, -1);
    EXPECT_EQ(swipe.dir, both);
    EXPECT_EQ(swipe.min, engine::Vec2(0, -500));
    EXPECT_EQ(swipe.max, engine::Vec2(0, 0));
}

// Only the free axis is clamped: y 90 comes down to the maximum 0, while x stays 40 although both
// corners have x 0.
TEST_F(kzSwipeTest, InitPutsTheNodeBackInsideItsLimits) {
    content->setPosition(40, 90);
    kzSwipe swipe;
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    EXPECT_EQ(content->getPosition(), engine::Vec2(40, 0));
}

TEST_F(kzSwipeTest, ANewFingerDuringTheMoveBackStopsItAndDrives) {
    kzSwipe swipe;
    InitVertical(swipe);
    Drag(1, 320, 200, 0, 50, 3);
    headless.touchEnd(1, 320, 350);
    Frame(3);
    // Makes sure the move back is still running after three frames; otherwise the new finger would
    // have nothing to stop.
    ASSERT_NE(swipe.moveAction, nullptr);
    Drag(2, 320, 200, 0, -40, 3);
    EXPECT_TRUE(swipe.IsActive());
    EXPECT_EQ(swipe.moveAction, nullptr);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    const float dragged = content->getPositionY();
    Frame(30);  // the stopped move back must not end the drag nor move the content
    EXPECT_TRUE(swipe.IsActive());
    EXPECT_FLOAT_EQ(content->getPositionY(), dragged);
}

// A swipe set up again during its move back (new limits, as a screen change gives, or another
// node) stops that move: the content stays within its new limits, and the old node is left
// alone for whoever frees it.
TEST_F(kzSwipeTest, InitDuringTheMoveBackStopsIt) {
    kzSwipe swipe;
    InitVertical(swipe);
    Drag(1, 320, 200, 0, 50, 3);
    headless.touchEnd(1, 320, 350);
    Frame(3);
    ASSERT_NE(swipe.moveAction, nullptr);
    // The new maximum is -200. A move back still heading for the old limit 0 would carry the
    // content out of the new range.
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, -200), true, -1);
    Frame(static_cast<int>(kzSwipe::MOVE_BACK_TIME / DT) + 2);
    EXPECT_FLOAT_EQ(content->getPositionY(), -200);
    EXPECT_EQ(swipe.moveAction, nullptr);
    EXPECT_EQ(swipe.state, off);

    // The test holds its own reference, so the node can still be examined after the swipe has let
    // go of it.
    engine::RefPtr<engine::Node> old(engine::Node::create());
    headless.scene()->addChild(old.get());
    swipe.Init(WHOLE, old.get(), engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    Frame();
    Drag(2, 320, 200, 0, 50, 3);
    headless.touchEnd(2, 320, 350);
    Frame(3);
    ASSERT_NE(swipe.moveAction, nullptr);
    swipe.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    EXPECT_EQ(old->getNumberOfRunningActions(), 0u);
    const float left = old->getPositionY();
    Frame(static_cast<int>(kzSwipe::MOVE_BACK_TIME / DT) + 2);
    EXPECT_FLOAT_EQ(old->getPositionY(), left);
    old->removeFromParent();
    // The test gives up its reference before the next drag, so the swipe must work without
    // touching the old node again.
    old.reset();
    Drag(3, 320, 240, 0, -20, 5);
    EXPECT_TRUE(swipe.IsActive());
}

// The swipe is on the heap so that it can be destroyed in the middle of its move back. Its
// destructor has to stop the action on the content, which lives on, and take the swipe off the
// manager's list before the next frames step that list.
TEST_F(kzSwipeTest, ASwipeDeletedDuringItsMoveBackLeavesNothingBehind) {
    auto swipe = std::make_unique<kzSwipe>();
    InitVertical(*swipe);
    Drag(1, 320, 200, 0, 50, 3);
    headless.touchEnd(1, 320, 350);
    Frame(2);
    ASSERT_NE(swipe->moveAction, nullptr);
    swipe.reset();
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    Frame(30);
    EXPECT_TRUE(swipes.GetSwipes().empty());
}

// Both areas cover the whole screen, so only the order decides. The first swipe is taken at 40
// pixels of a 100 pixel drag, which leaves its node at -60.
TEST_F(kzSwipeTest, OfTwoOverlappingSwipesOnlyTheFirstRegisteredFollows) {
    engine::Node* other = engine::Node::create();
    headless.scene()->addChild(other);
    kzSwipe first;
    kzSwipe second;
    first.Init(WHOLE, content, engine::Vec2(0, -500), engine::Vec2(0, 500), true, -1);
    second.Init(WHOLE, other, engine::Vec2(0, -500), engine::Vec2(0, 500), true, -1);
    Frame();
    Drag(1, 320, 240, 0, -20, 5);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(content->getPositionY(), -60);
    EXPECT_FLOAT_EQ(other->getPositionY(), 0);
}

TEST_F(kzSwipeTest, DisableStopsEverything) {
    kzSwipe swipe;
    InitVertical(swipe);
    Drag(1, 320, 240, 0, -20, 5);
    swipe.Disable();
    EXPECT_EQ(swipe.state, disabled);
    EXPECT_EQ(swipe.gesture, nullptr);
    EXPECT_FALSE(swipe.node);
    // The finger is still down here, and its further moves must not bring the swipe back to life.
    headless.touchMove(1, 320, 0);
    Frame();
    EXPECT_EQ(swipe.state, disabled);
}

// Only the part beyond a limit is scaled: 150 with a maximum of 50 is 100 over and gives 50 + 100
// * 0.3 = 80. A value inside the limits comes back as it is.
TEST(kzSwipeBase, TheRubberBandShowsAThirdOfTheOvershoot) {
    EXPECT_FLOAT_EQ(kzSwipeBase::_AdaptOutOfBounds(-100, 0, 50), -30);
    EXPECT_FLOAT_EQ(kzSwipeBase::_AdaptOutOfBounds(150, 0, 50), 80);
    EXPECT_FLOAT_EQ(kzSwipeBase::_AdaptOutOfBounds(20, 0, 50), 20);
    EXPECT_EQ(kzSwipeBase::_StateToStr(static_cast<kzSwipeState>(9)), "unknown");
}

}  // namespace

namespace {

// The debug panels draw with and without gestures and swipes.
TEST_F(kzSwipeTest, DebugPanelsDrawInEveryState) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui writes no settings file to the working directory.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels themselves are not used; asking for them builds the font atlas, which has to
    // exist before NewFrame when no renderer backend does it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    kzSwipe bare;
    bare.Init(WHOLE, nullptr, engine::Vec2(0, -500), engine::Vec2(0, 0), true, -1);
    kzSwipe withNode;
    InitVertical(withNode);
    const auto panels = [&] {
        ImGui::NewFrame();
        ImGui::Begin("input");
        input.ImGui();
        swipes.ImGui();
        ImGui::End();
        ImGui::Render();
    };
    // The panels are drawn three times: before any touch, with a finger dragging, and after the
    // release.
    panels();
    Drag(1, 320, 240, 0, -20, 3);
    panels();
    headless.touchEnd(1, 320, 180);
    Frame();
    panels();
    EXPECT_EQ(swipes.GetSwipes().size(), 2u);
    ImGui::DestroyContext();
}

}  // namespace

/*
 * Places simulated fingers on a 640 x 480 screen and checks how a pinch goes from OFF through
 * BEGAN and PINCHING to ENDED and back to OFF. The tests begin, move or end touches, then call
 * Frame, which steps the engine, the button layers, the input and the pinch, and only then read
 * the state. Touch positions are in screen units, while the area a pinch may begin in is given in
 * fractions of the screen.
 */
#include "kzlib/ui/kzPinch.h"

#include <gtest/gtest.h>

#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzUI.h"
#include "tests/support/HeadlessDirector.h"

namespace {

constexpr float DT = 1.0f / 60;

// A 640 x 480 screen with the input manager; the pinch updates after it, as its owner would.
class kzPinchTest : public ::testing::Test {
protected:
    kzPinchTest() : headless(640, 480) {
        graphics.Install();
        input.Install();
    }

    // The pinch updates between the input's Update and PostUpdate, so it reads the touches of the
    // frame in progress. The layers go first, so a layer added before the call already counts in
    // this frame.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            headless.runFrames(1, DT);
            layers.Update(DT);
            input.Update(DT);
            pinch.Update();
            input.PostUpdate(DT);
        }
    }

    // The start values must stay as they were at BEGAN, while centre and distance follow the
    // fingers.
    void ExpectPinch(int state, engine::Vec2 startCentre, float startDistance, engine::Vec2 centre, float distance) {
        EXPECT_EQ(pinch.state, state);
        EXPECT_EQ(pinch.startCentre, startCentre);
        EXPECT_FLOAT_EQ(pinch.startDistance, startDistance);
        EXPECT_EQ(pinch.centre, centre);
        EXPECT_FLOAT_EQ(pinch.distance, distance);
    }

    // Declared first, so it is built before the managers and destroyed after them.
    testsupport::HeadlessDirector headless;
    kzUI ui;
    kzButtonLayerSelector layers;
    kzGraphics graphics;
    kzInput input;
    // The argument is the button layer the pinch belongs to; it begins only while that layer is
    // the current one.
    kzPinch pinch{0};
};

TEST_F(kzPinchTest, TwoFingersBeginPinchAndEndOnce) {
    EXPECT_EQ(pinch.state, kzPinch::OFF);
    headless.touchBegin(1, 200, 200);
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::OFF);
    headless.touchBegin(2, 400, 200);
    Frame();
    // Fingers at x 200 and 400 give the midpoint 300 and the distance 200.
    ExpectPinch(kzPinch::BEGAN, {300, 200}, 200, {300, 200}, 200);
    headless.touchMove(2, 500, 200);
    Frame();
    // With the second finger at 500 the midpoint is 350 and the distance 300; the start values do
    // not move.
    ExpectPinch(kzPinch::PINCHING, {300, 200}, 200, {350, 200}, 300);
    headless.touchMove(1, 100, 200);
    Frame();
    ExpectPinch(kzPinch::PINCHING, {300, 200}, 200, {300, 200}, 400);
    headless.touchEnd(2, 500, 200);
    Frame();  // the lifted finger is still seen once
    EXPECT_EQ(pinch.state, kzPinch::PINCHING);
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::ENDED);
    // ENDED lasts a single frame, so an owner polling each frame sees it once.
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::OFF);
}

TEST_F(kzPinchTest, AMidpointOutsideTheAreaNeverBeginsEvenWhenItMovesIn) {
    // The left half, x 0 to 320. The first midpoint, 500, is outside; the later one, 150, is
    // inside, but the pair was already turned down when it formed.
    pinch.area = engine::Rect(0, 0, 0.5f, 1);
    headless.touchBegin(1, 400, 200);
    headless.touchBegin(2, 600, 200);
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::OFF);
    headless.touchMove(1, 100, 200);
    headless.touchMove(2, 200, 200);
    Frame(3);
    EXPECT_EQ(pinch.state, kzPinch::OFF);
}

TEST_F(kzPinchTest, AThirdFingerEndsThePinchAndItsLiftJudgesTheTwoAgain) {
    const struct {
        const char* name;
        engine::Vec2 second;  // where the second finger is when the third lifts
        // The first finger stays at x 100: a second one at 300 puts the midpoint at 200, inside
        // the left half, and one at 600 puts it at 350, outside.
        int after;
    } cases[] = {
        {"inside", {300, 100}, kzPinch::BEGAN},
        {"outside", {600, 100}, kzPinch::OFF},
    };
    for (const auto& c : cases) {
        pinch = kzPinch(0);
        pinch.area = engine::Rect(0, 0, 0.5f, 1);
        headless.touchBegin(1, 100, 100);
        headless.touchBegin(2, 200, 100);
        Frame();
        ASSERT_EQ(pinch.state, kzPinch::BEGAN) << c.name;
        // Three fingers are no pair, so the running pinch ends although its own two fingers are
        // still down.
        headless.touchBegin(3, 500, 400);
        Frame();
        EXPECT_EQ(pinch.state, kzPinch::ENDED) << c.name;
        headless.touchMove(2, c.second.x, c.second.y);
        Frame();
        EXPECT_EQ(pinch.state, kzPinch::OFF) << c.name;
        headless.touchEnd(3, 500, 400);
        // Two frames, because the lifted finger is still seen in the first; the remaining two are
        // judged as a new pair in the second.
        Frame(2);
        EXPECT_EQ(pinch.state, c.after) << c.name;
        if (c.after == kzPinch::BEGAN) {
            EXPECT_EQ(pinch.startCentre, (engine::Vec2(100, 100) + c.second) / 2) << c.name;
        }
        headless.touchEnd(1, 100, 100);
        // Every finger is lifted before the next case, which would otherwise start with touches
        // left over from this one.
        headless.touchEnd(2, c.second.x, c.second.y);
        Frame(3);
        EXPECT_EQ(pinch.state, kzPinch::OFF) << c.name;
    }
}

TEST_F(kzPinchTest, ARunningPinchNeverBeginsAgain) {
    headless.touchBegin(1, 100, 100);
    headless.touchBegin(2, 200, 100);
    Frame();
    ASSERT_EQ(pinch.state, kzPinch::BEGAN);
    for (int i = 1; i <= 20; ++i) {
        // Each step changes both midpoint and distance. A pinch that began again would show BEGAN
        // here or new start values below.
        headless.touchMove(1, 100 - i, 100 + i);
        Frame();
        EXPECT_EQ(pinch.state, kzPinch::PINCHING) << i;
    }
    EXPECT_EQ(pinch.startCentre, engine::Vec2(150, 100));
    EXPECT_FLOAT_EQ(pinch.startDistance, 100);
}

// A secondary pointer is no finger: it neither makes a pair nor takes a finger's place.
TEST_F(kzPinchTest, OnlyPrimaryFingersPinch) {
    headless.touchBegin(9, 600, 400, 1);
    headless.touchBegin(1, 100, 100);
    // If the secondary pointer counted, it would form a pair with finger 1 in this frame.
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::OFF);
    headless.touchBegin(2, 300, 100);
    Frame();
    ExpectPinch(kzPinch::BEGAN, {200, 100}, 200, {200, 100}, 200);
}

TEST_F(kzPinchTest, OnlyThePinchOfTheCurrentButtonLayerBegins) {
    layers.Add(1);
    headless.touchBegin(1, 100, 100);
    headless.touchBegin(2, 200, 100);
    Frame(3);
    EXPECT_EQ(pinch.state, kzPinch::OFF);
    // The fingers are still held from before: a pinch of layer 1 accepts a pair that was already
    // down when it was made.
    pinch = kzPinch(1);
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::BEGAN);
}

TEST_F(kzPinchTest, APopupLayerOpeningEndsARunningPinch) {
    headless.touchBegin(1, 100, 100);
    headless.touchBegin(2, 200, 100);
    Frame(2);
    ASSERT_EQ(pinch.state, kzPinch::PINCHING);
    layers.Add(1);
    Frame();
    EXPECT_EQ(pinch.state, kzPinch::ENDED);
}

}  // namespace

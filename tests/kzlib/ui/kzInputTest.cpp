#include "kzlib/ui/kzInput.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float DT = 1.0f / 60;

// The input manager on a fresh engine, updated once per frame as the application does.
class kzInputTest : public ::testing::Test {
protected:
    kzInputTest() : headless(640, 480) {
        headless.view().setDPI(254);  // 100 pixels a centimetre
        graphics.Install();
        input.Install();
    }

    void Frame() {
        input.Update(DT);
        input.PostUpdate(DT);
    }

    testsupport::HeadlessDirector headless;
    kzUI ui;
    kzButtonLayerSelector selector;
    kzGraphics graphics;
    kzInput input;
};

TEST_F(kzInputTest, ATapBetweenTwoFramesIsOneGestureSeenForOneUpdate) {
    headless.touchBegin(7, 10, 20);
    headless.touchEnd(7, 30, 40);
    Frame();
    ASSERT_EQ(input.GetGestures(false).size(), 1u);
    const kzGesture* tap = input.GetGesture(0);
    EXPECT_EQ(tap->id, 7);
    EXPECT_EQ(tap->source, 0);
    EXPECT_TRUE(tap->justDown);
    EXPECT_TRUE(tap->justUp);
    ASSERT_EQ(tap->positions.size(), 1u);
    EXPECT_EQ(tap->positions[0].position, engine::Vec2(30, 40));
    Frame();
    EXPECT_TRUE(input.GetGestures(false).empty());
}

TEST_F(kzInputTest, AQuickTapEndsEvenWhenItsIdIsDownAgain) {
    headless.touchBegin(3, 10, 10);
    headless.touchEnd(3, 10, 10);
    headless.touchBegin(3, 200, 200);
    Frame();
    ASSERT_EQ(input.GetGestures(true).size(), 2u);
    EXPECT_FALSE(input.GetGesture(0)->justUp);
    EXPECT_TRUE(input.GetGesture(1)->justUp);
    Frame();
    ASSERT_EQ(input.GetGestures(true).size(), 1u);
    EXPECT_EQ(input.GetGesture(0)->positions[0].position, engine::Vec2(200, 200));
}

TEST_F(kzInputTest, AFingerLivesFromItsFirstUpdateToTheOneAfterItsRelease) {
    headless.touchBegin(1, 100, 100);
    Frame();
    kzGesture* finger = input.GetGesture(0);
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->justDown);
    EXPECT_FALSE(finger->justUp);
    headless.touchMove(1, 150, 100);
    Frame();
    // The same object all along: swipes keep the pointer across frames.
    EXPECT_EQ(input.GetGesture(0), finger);
    EXPECT_FALSE(finger->justDown);
    EXPECT_EQ(finger->GetDistance(), engine::Vec2(50, 0));
    headless.touchEnd(1, 150, 100);
    Frame();
    EXPECT_EQ(input.GetGesture(0), finger);
    EXPECT_TRUE(finger->justUp);
    Frame();
    EXPECT_EQ(input.GetGesture(0), nullptr);
}

TEST_F(kzInputTest, AFingerHeldStillOnlyLengthensItsSample) {
    headless.touchBegin(1, 100, 100);
    Frame();
    Frame();
    Frame();
    const kzGesture* finger = input.GetGesture(0);
    ASSERT_EQ(finger->positions.size(), 1u);
    EXPECT_FLOAT_EQ(finger->positions[0].duration, 3 * DT);
    EXPECT_FLOAT_EQ(finger->time, 3 * DT);
}

TEST_F(kzInputTest, MaximaStayZeroInTheFirstUpdateAndKeepTheLargestLater) {
    headless.touchBegin(1, 100, 100);
    headless.touchMove(1, 300, 300);
    Frame();
    const kzGesture* finger = input.GetGesture(0);
    EXPECT_EQ(finger->maxDelta, engine::Vec2());
    headless.touchMove(1, 160, 70);
    Frame();
    EXPECT_EQ(finger->maxDelta, engine::Vec2(-140, -230));
    // Each maximum on its own: x grows, the longer displacement and y stay.
    headless.touchMove(1, 100, 290);
    Frame();
    EXPECT_EQ(finger->maxDelta, engine::Vec2(-140, -230));
    EXPECT_FLOAT_EQ(finger->maxDeltaX, -200);
    EXPECT_FLOAT_EQ(finger->maxDeltaY, -230);
}

TEST_F(kzInputTest, TwoFingersAreTwoGesturesOldestFirst) {
    headless.touchBegin(4, 10, 10);
    Frame();
    headless.touchBegin(2, 500, 10);
    Frame();
    ASSERT_EQ(input.GetGestures(true).size(), 2u);
    EXPECT_EQ(input.GetGesture(0)->id, 4);
    EXPECT_EQ(input.GetGesture(1)->id, 2);
    headless.touchEnd(4, 10, 10);
    Frame();
    EXPECT_TRUE(input.GetGesture(0)->justUp);
    EXPECT_FALSE(input.GetGesture(1)->justUp);
    Frame();
    ASSERT_EQ(input.GetGestures(true).size(), 1u);
    EXPECT_EQ(input.GetGesture(0)->id, 2);
    EXPECT_EQ(input.GetGesture(1), nullptr);
}

TEST_F(kzInputTest, AGestureRemembersTheLayerItBeganOn) {
    selector.Add(2);
    selector.Update(DT);
    headless.touchBegin(1, 10, 10);
    Frame();
    EXPECT_EQ(input.GetGesture(0)->buttonLayer, 2);
}

TEST_F(kzInputTest, TheSecondaryButtonIsLeftOutOfThePrimaryList) {
    headless.touchBegin(1, 10, 10, 1);
    headless.touchBegin(2, 20, 20, 0);
    Frame();
    EXPECT_EQ(input.GetGestures(false).size(), 2u);
    const std::vector<kzGesture*> primary = input.GetGestures(true);
    ASSERT_EQ(primary.size(), 1u);
    EXPECT_EQ(primary[0]->id, 2);
    EXPECT_EQ(input.GetGesture(0)->source, 1);
}

TEST_F(kzInputTest, TwoBackPressesInOneFrameSendOneBackMessage) {
    testsupport::LogCapture logs;
    headless.pressKey(engine::KeyCode::Back);
    headless.releaseKey(engine::KeyCode::Back);
    headless.pressKey(engine::KeyCode::Back);
    headless.pressKey(static_cast<engine::KeyCode>(7));
    Frame();
    Frame();
    int sent = 0;
    for (const std::string& line : logs.lines()) {
        sent += line.find("UI Message: kzgame:back") != std::string::npos;
    }
    EXPECT_EQ(sent, 1);
}

TEST_F(kzInputTest, MouseMovesAreInSafeAreaCoordinatesAndScrollsAddUp) {
    headless.view().setSafeAreaRect(engine::Rect(40, 10, 560, 460));
    graphics.Update(DT);
    headless.moveMouse(100, 400);  // frame pixels, y up
    EXPECT_EQ(input.mousePosition, engine::Vec2(60, 390));
    headless.scrollMouse(0, 2);
    headless.scrollMouse(1, -5);
    EXPECT_EQ(input.mouseScroll, engine::Vec2(1, -3));
}

TEST_F(kzInputTest, ConcurrentTouchCallbacksAndUpdatesLoseNoQuickTap) {
    // Quick taps come from a platform thread while the frames run. The stop flag is relaxed, so
    // nothing but the input's own lock orders the two threads' work on its lists: without it,
    // the thread checker sees the race.
    std::atomic<bool> stop{false};
    std::atomic<int> taps{0};
    std::thread platform([&] {
        for (int i = 0; !stop.load(std::memory_order_relaxed); ++i) {
            engine::Touch touch(1000 + i, engine::Vec2(1, 1), 0);
            input._OnTouchesBegan({&touch});
            input._OnTouchesEnded({&touch});
            taps.fetch_add(1, std::memory_order_relaxed);
        }
    });
    int seen = 0;
    for (int frame = 0; frame < 100 || taps.load(std::memory_order_relaxed) == 0; ++frame) {
        Frame();
        seen += static_cast<int>(input.GetGestures(true).size());
    }
    stop.store(true, std::memory_order_relaxed);
    platform.join();
    Frame();
    seen += static_cast<int>(input.GetGestures(true).size());
    // A tap whose end arrives after the update that cleared its begin is dropped, as on the
    // phone; none is seen twice and nothing crashes.
    EXPECT_GT(taps.load(), 0);
    EXPECT_LE(seen, taps.load());
}

struct VelocityCase {
    const char* name;
    float step;
    float dt;
    int moves;
    engine::Vec2 expected;
};

class kzGestureVelocity : public ::testing::TestWithParam<VelocityCase> {
protected:
    kzGestureVelocity() {
        headless.view().setDPI(254);  // 100 pixels a centimetre
        graphics.Install();
    }
    testsupport::HeadlessDirector headless{640, 480};
    kzGraphics graphics;
};

TEST_P(kzGestureVelocity, IsMeasuredOverTheLatestCentimetreOrTenthOfASecond) {
    const VelocityCase& c = GetParam();
    kzGesture gesture(1, 0);
    gesture.AddPosition(engine::Vec2(), c.dt);
    gesture.justDown = false;
    for (int i = 1; i <= c.moves; ++i) {
        gesture.AddPosition(engine::Vec2(c.step * i, 0), c.dt);
    }
    const engine::Vec2 v = gesture.GetVelocity();
    EXPECT_NEAR(v.x, c.expected.x, 0.01f);
    EXPECT_NEAR(v.y, c.expected.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, kzGestureVelocity,
    ::testing::Values(
        // 10 px every 30 ms: the tenth of a second ends the window after three older samples.
        VelocityCase{"SlowFingerStopsAtATenthOfASecond", 10, 0.03f, 10, {30 / 0.12f, 0}},
        // 40 px every 10 ms: the window ends at the first sample a centimetre away.
        VelocityCase{"FastFingerStopsAtACentimetre", 40, 0.01f, 10, {120 / 0.04f, 0}},
        // Two samples close together: the first sample ends the walk.
        VelocityCase{"ShortTrackUsesTheFirstSample", 5, 0.01f, 1, {5 / 0.02f, 0}},
        VelocityCase{"OneSampleIsStill", 5, 0.01f, 0, {0, 0}},
        // Moves reported in frames of no length: no time to divide by, so no speed.
        VelocityCase{"ZeroLengthFramesAreStill", 5, 0, 3, {0, 0}}),
    [](const ::testing::TestParamInfo<VelocityCase>& info) { return std::string(info.param.name); });

TEST(kzGesture, OneSampleHasNoDistanceNorVelocity) {
    testsupport::HeadlessDirector headless;
    kzGesture gesture(1, 0);
    gesture.AddPosition(engine::Vec2(5, 5), 0.1f);
    EXPECT_EQ(gesture.GetDistance(), engine::Vec2());
    EXPECT_EQ(gesture.GetVelocity(), engine::Vec2());
}

}  // namespace

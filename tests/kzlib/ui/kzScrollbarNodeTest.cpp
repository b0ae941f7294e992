/*
 * Drives a scrollbar, the swipe behind it and the list they share with simulated touches and
 * frames. The list's y is the common state: the swipe range 0 to 1000 bounds the scrolling, the
 * handle is placed from it, and touches on the arrows or the bar change it. Results show up only
 * after Frame has run the update chain, so the tests step frames before they look at the list, the
 * handle or its sprite frame.
 */
#include "kzlib/ui/kzScrollbarNode.h"

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/view/GLView.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float DT = 1.0f / 60;
const engine::Rect LEFT_HALF(0, 0, 0.5f, 1);
// Arrows 20 wide: the bar is 280 high, from y 380 down to y 100 on the screen, at x 592..608.
const engine::Vec2 TOP_OF_BAR(600, 380);
const engine::Vec2 UP_ARROW(600, 390);
const engine::Vec2 DOWN_ARROW(600, 90);

// A list scrolled by a vertical swipe between y 0 and 1000 on the left half of a 640 x 480
// screen, and its scrollbar on the right.
class kzScrollbarNodeTest : public ::testing::Test {
protected:
    kzScrollbarNodeTest() : headless(640, 480) {
        headless.view().setDPI(254);
        graphics.Install();
        // The frames must be cached before the scrollbar is created, because create returns null
        // when one is missing. It gets base names: up stands for up.png and up_down.png.
        AddFrame("bar.png", 16, 50);
        AddFrame("handle.png", 16, 40);
        AddFrame("handle_down.png", 16, 40);
        for (const char* name : {"up.png", "up_down.png", "down.png", "down_down.png"}) {
            AddFrame(name, 20, 20);
        }
        input.Install();
        list = engine::Node::create();
        headless.scene()->addChild(list);
        swipe.Init(LEFT_HALF, list, engine::Vec2(0, 0), engine::Vec2(0, 1000), false, -1);
        scrollbar = kzScrollbarNode::create(&swipe, "bar", "handle", "up", "down");
        scrollbar->setPosition(TOP_OF_BAR);
        headless.scene()->addChild(scrollbar);
    }
    // The frame cache is a singleton, so these entries would otherwise stay for the next test.
    ~kzScrollbarNodeTest() override { engine::SpriteFrameCache::getInstance().removeSpriteFrames(); }

    void AddFrame(const char* name, float width, float height) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, width, height)), name);
    }

    void Frame(int count = 1) {
        // Each pass stands for one frame of the game loop. Input is updated before the swipes so
        // that they work with this frame's touches, and PostUpdate comes once they have run.
        for (int i = 0; i < count; ++i) {
            headless.runFrames(1, DT);
            layers.Update(DT);
            input.Update(DT);
            swipes.Update(DT);
            input.PostUpdate(DT);
        }
    }

    engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::createEmpty(32, 64);
    testsupport::HeadlessDirector headless;
    kzUI ui;
    kzGraphics graphics;
    kzButtonLayerSelector layers;
    kzInput input;
    kzSwipes swipes;
    kzSwipe swipe;
    engine::Node* list = nullptr;
    kzScrollbarNode* scrollbar = nullptr;
};

TEST_F(kzScrollbarNodeTest, TheHandleFollowsTheListAndOvershootsWithIt) {
    ASSERT_NE(scrollbar, nullptr);
    EXPECT_FLOAT_EQ(scrollbar->barHeight, 280);
    // The handle's centre travels from -20 to -260, 240 units for 1000 of the list, so it sits at
    // -20 - 0.24 * listY. The same rule holds beyond the limits: -100 gives 4 and 1100 gives -284.
    const struct {
        float listY;
        float handleY;  // the handle is 40 high, centred
    } cases[] = {
        {0, -20},      // top touches the bar's top
        {1000, -260},  // bottom touches the bar's bottom
        {500, -140},
        {-100, 4},     // pulled past the top
        {1100, -284},  // pulled past the bottom
    };
    for (const auto& c : cases) {
        list->setPositionY(c.listY);
        Frame();
        EXPECT_FLOAT_EQ(scrollbar->handle->getPositionY(), c.handleY) << c.listY;
    }
}

TEST_F(kzScrollbarNodeTest, HoldingAnArrowScrollsAt500UnitsASecondUpToTheLimit) {
    // Half a second at 500 units a second is a way of 250, so 500 becomes 250 or 750. From 100 and
    // 900 the same hold would pass the ends and stops at 0 and 1000.
    const struct {
        const char* name;
        engine::Vec2 arrow;
        float from;
        float to;
    } cases[] = {
        {"up", UP_ARROW, 500, 250},
        {"down", DOWN_ARROW, 500, 750},
        {"up to the limit", UP_ARROW, 100, 0},
        {"down to the limit", DOWN_ARROW, 900, 1000},
    };
    for (const auto& c : cases) {
        list->setPositionY(c.from);
        Frame();
        headless.touchBegin(1, c.arrow.x, c.arrow.y);
        Frame(30);  // half a second
        headless.touchEnd(1, c.arrow.x, c.arrow.y);
        EXPECT_NEAR(list->getPositionY(), c.to, 0.01f) << c.name;
        // Further frames without a finger show that the list does not coast on.
        Frame(3);
        EXPECT_NEAR(list->getPositionY(), c.to, 0.01f) << c.name;
    }
}

TEST_F(kzScrollbarNodeTest, ATouchOnTheBarMovesTheListUnderTheHandle) {
    // The finger marks the wanted centre of the handle. At y 300 it is 80 below the bar's top;
    // less half a handle that is 60, and 60 / 240 of the range gives 250. Near the bar's ends the
    // centre would leave its travel, so the list is held to 0 or 1000.
    const struct {
        const char* name;
        float screenY;
        float listY;
    } cases[] = {
        {"very bottom", 100, 1000},
        {"very top", 379.5f, 0},
        {"middle", 240, 500},
        {"a quarter down", 300, 250},
    };
    for (const auto& c : cases) {
        list->setPositionY(700);
        headless.touchBegin(1, 600, c.screenY);
        Frame(2);
        EXPECT_NEAR(list->getPositionY(), c.listY, 1e-3f) << c.name;
        EXPECT_EQ(scrollbar->handle->getSpriteFrame(), scrollbar->handlePressedFrame.get()) << c.name;
        headless.touchEnd(1, 600, c.screenY);
        Frame(3);
        EXPECT_EQ(scrollbar->handle->getSpriteFrame(), scrollbar->handleFrame.get()) << c.name;
    }
}

TEST_F(kzScrollbarNodeTest, ADragThatStartsOffTheBarIsIgnored) {
    list->setPositionY(700);
    // This x is left of the bar and right of the swipe's half of the screen, so neither takes the
    // touch, and moving onto the bar later does not change that.
    headless.touchBegin(1, 560, 240);
    Frame();
    headless.touchMove(1, 600, 240);
    Frame(3);
    EXPECT_FLOAT_EQ(list->getPositionY(), 700);
    EXPECT_EQ(scrollbar->handle->getSpriteFrame(), scrollbar->handleFrame.get());
}

TEST_F(kzScrollbarNodeTest, HiddenWhileTheSwipeIsDisabledOrTheBarIsOff) {
    Frame();
    EXPECT_TRUE(scrollbar->isVisible());
    scrollbar->enabled = false;
    // Visibility is refreshed by the update, so a changed flag shows only after a frame.
    Frame();
    EXPECT_FALSE(scrollbar->isVisible());
    scrollbar->enabled = true;
    Frame();
    EXPECT_TRUE(scrollbar->isVisible());
    swipe.Disable();
    headless.touchBegin(1, UP_ARROW.x, UP_ARROW.y);
    Frame(5);
    EXPECT_FALSE(scrollbar->isVisible());
    EXPECT_FLOAT_EQ(list->getPositionY(), 0);
}

TEST_F(kzScrollbarNodeTest, AListThatCannotScrollKeepsTheHandleAtTheTop) {
    swipe.Init(LEFT_HALF, list, engine::Vec2(0, 0), engine::Vec2(0, 0.0f), false, -1);
    // Set by hand after Init so that the range is exactly zero. No fraction can be computed from
    // such a range, and the handle has to stay at its top place.
    swipe.dir = vertical;
    swipe.min = swipe.max = engine::Vec2();
    Frame();
    EXPECT_FLOAT_EQ(scrollbar->handle->getPositionY(), -20);
}

TEST_F(kzScrollbarNodeTest, AHorizontalSwipeIsReportedAndStillScrolled) {
    kzSwipe sideways;
    engine::Node* row = engine::Node::create();
    headless.scene()->addChild(row);
    sideways.Init(LEFT_HALF, row, engine::Vec2(0, 0), engine::Vec2(1000, 0), false, -1);
    engine::RefPtr<kzScrollbarNode> bar = kzScrollbarNode::create(&sideways, "bar", "handle", "up", "down");
    testsupport::LogCapture capture;
    bar->_Scroll(40);
    EXPECT_TRUE(capture.contains("Error: only vert swipes are supported"));
    EXPECT_FLOAT_EQ(row->getPositionY(), 40);
}

TEST_F(kzScrollbarNodeTest, AMissingFrameBuildsNothing) {
    testsupport::LogCapture capture;
    EXPECT_EQ(kzScrollbarNode::create(&swipe, "bar", "handle", "left", "down"), nullptr);
    EXPECT_TRUE(capture.contains("kzScrollbarNode: no arrow frames for left"));
}

}  // namespace

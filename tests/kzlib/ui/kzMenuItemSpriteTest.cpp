/*
 * Drives a menu item made of two images through simulated touches and frame steps, and checks
 * which look it shows, how many taps it reports and how large its touch area is. The fixture puts
 * the item in a menu of a running 400 x 300 scene, where its callbacks count taps and list the
 * changes of look in order. A touch reaches the item at once but its look follows in the next
 * frame, so the tests step a frame between a touch and what they expect to see.
 */
#include "kzlib/ui/kzMenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

// A bare node with a content size is enough as an image here, since the tests read visibility,
// opacity and position and never pixels.
engine::Node* Image(float width, float height) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    return node;
}

// A 100 x 60 button centred at (200, 150) in a menu of the running scene.
class kzMenuItemSpriteTest : public ::testing::Test {
protected:
    kzMenuItemSpriteTest() {
        normal = Image(100, 60);
        pressedImage = Image(100, 60);
        item = kzMenuItemSprite::create(normal, pressedImage, [this](engine::Ref*) { ++taps; });
        item->setPosition(200, 150);
        // The list keeps order and repeats, so a test can tell a missing change of look from a
        // doubled one.
        item->onSelected.push_back([this] { looks.push_back("selected"); });
        item->onUnselected.push_back([this] { looks.push_back("unselected"); });
        menu = engine::Menu::create();
        menu->addChild(item);
        screen.scene()->addChild(menu);
    }

    // As a member, the screen is complete before the constructor body adds the menu to its scene.
    kztest::kzUITestScreen screen{400, 300, engine::Rect(0, 0, 400, 300)};
    engine::Node* normal = nullptr;
    engine::Node* pressedImage = nullptr;
    kzMenuItemSprite* item = nullptr;
    engine::Menu* menu = nullptr;
    int taps = 0;
    std::vector<std::string> looks;
};

TEST_F(kzMenuItemSpriteTest, ThePressedLookIsDecidedOnceAFrame) {
    screen.headless().touchBegin(0, 200, 150);
    EXPECT_TRUE(item->pressed);
    EXPECT_FALSE(item->shownSelected) << "not before the next update";
    EXPECT_TRUE(normal->isVisible());
    screen.RunFrames(1);
    EXPECT_TRUE(item->shownSelected);
    EXPECT_TRUE(pressedImage->isVisible());
    EXPECT_FALSE(normal->isVisible());
    screen.headless().touchEnd(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(looks, (std::vector<std::string>{"selected", "unselected"}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(taps, 1);
}

TEST_F(kzMenuItemSpriteTest, APressAndReleaseWithinAFrameTapsWithoutAChangeOfLook) {
    // Begin and end both arrive before a frame runs, so the update finds the item released again
    // and has no change to show, while the tap still counts.
    screen.headless().tap(200, 150);
    screen.RunFrames(2);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(looks.empty());
}

TEST_F(kzMenuItemSpriteTest, AForcedSelectionShowsAtTheNextUpdateAndIgnoresPresses) {
    item->SetForceSelected(true);
    EXPECT_TRUE(looks.empty());
    screen.RunFrames(1);
    EXPECT_EQ(looks, std::vector<std::string>{"selected"});
    // A whole press and release while forced adds nothing to the list: the item is already shown
    // selected, and the release must not unselect it.
    screen.headless().touchBegin(0, 200, 150);
    screen.RunFrames(1);
    screen.headless().touchEnd(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(looks, std::vector<std::string>{"selected"});
    item->SetForceSelected(false);
    screen.RunFrames(1);
    EXPECT_EQ(looks, (std::vector<std::string>{"selected", "unselected"}));
}

TEST_F(kzMenuItemSpriteTest, OpacityModeDimsTheNormalImageWhilePressed) {
    // 255 is the opacity at rest and 200 the one while pressed.
    item->SetMode(kzMenuItemSprite::MODE_OPACITY, 255, 200);
    screen.headless().touchBegin(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(normal->getOpacity(), 200);
    screen.headless().touchEnd(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(normal->getOpacity(), 255);
}

TEST_F(kzMenuItemSpriteTest, OpacityModeWithoutValuesLeavesTheImageOpaque) {
    // With no opacities given, a press must leave the image at 255 and not fade it to 0.
    item->SetMode(kzMenuItemSprite::MODE_OPACITY, engine::Vec2(), nullptr);
    screen.headless().touchBegin(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(normal->getOpacity(), 255);
}

TEST_F(kzMenuItemSpriteTest, MoveModeSinksTheTaggedChildAndKeepsTheFirstRestPosition) {
    engine::Node* icon = Image(10, 10);
    icon->setPosition(50, 30);
    // The tag is how SetMoveMode(nullptr) finds the child to move, so the icon has to be added
    // before that call.
    item->addChild(icon, 1, kzMenuItemSprite::MOVE_NODE_TAG);
    item->SetMoveMode(nullptr);
    screen.headless().touchBegin(0, 200, 150);
    screen.RunFrames(1);
    // The icon sinks by 0.074 of the height: 0.074 * 60 = 4.44, so y goes from 30 to 25.56.
    EXPECT_NEAR(icon->getPositionY(), 30 - 0.074f * 60, 1e-4f);
    screen.headless().touchEnd(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(50, 30));
    // Moving the icon between two presses does not set a new rest position: the next release still
    // returns it to (50, 30).
    icon->setPosition(0, 0);
    screen.headless().touchBegin(1, 200, 150);
    screen.RunFrames(1);
    screen.headless().touchEnd(1, 200, 150);
    screen.RunFrames(1);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(50, 30)) << "back to the position captured first";
}

TEST_F(kzMenuItemSpriteTest, MoveModeWithoutANodeIsReported) {
    testsupport::LogCapture log;
    item->SetMoveMode(nullptr);
    EXPECT_TRUE(log.contains("Error: special node required when using MOVE"));
    screen.headless().touchBegin(0, 200, 150);
    screen.RunFrames(1);
    EXPECT_TRUE(item->shownSelected);
}

TEST_F(kzMenuItemSpriteTest, AnItemOutsideTheSceneDoesNotFollow) {
    // The extra reference keeps the item alive while it has no parent. It is given back only once
    // the menu holds the item again.
    item->retain();
    item->removeFromParentAndCleanup(false);
    item->SetForceSelected(true);
    screen.RunFrames(2);
    EXPECT_FALSE(item->shownSelected);
    menu->addChild(item);
    item->release();
    // The selection forced while the item was outside is remembered and shows in the first frame
    // after its return.
    screen.RunFrames(1);
    EXPECT_TRUE(item->shownSelected);
}

TEST_F(kzMenuItemSpriteTest, TheTouchSizeCoefficientGrowsTheHitAreaAboutTheCentre) {
    // 100 x 60 centred at (200, 150): the edge is at x 250; 1.4 reaches x 270.
    item->setHitSizeFactor(1.4f);
    // Half the width is 50, and 50 * 1.4 = 70. The tap at 265 lies past the plain edge but inside
    // 270 and counts; the one at 275 misses.
    screen.headless().tap(265, 150);
    screen.headless().tap(275, 150, 1);
    EXPECT_EQ(taps, 1);
}

}  // namespace

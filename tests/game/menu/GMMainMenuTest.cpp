/*
 * Tests two static parts of the main menu without opening it: the stored entry point, and the
 * showing and hiding of one node between its "onscreen" and "offscreen" layouts. HideNode and
 * ShowNode take a flag that makes the change at once; without it a tween runs, and the test has to
 * advance frames before it reads the position.
 */
#include <gtest/gtest.h>

#include "game/menu/GMMainMenu.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "tests/support/HeadlessDirector.h"

namespace {

TEST(GMMainMenuEntryPoint, ANullPackChangesOnlyTheScreen) {
    Pack* pack = reinterpret_cast<Pack*>(0x10);  // only stored, never used
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, pack, 7);
    // The null pack makes the call change the screen only: the level 3 is ignored together with
    // it, and the pack and level 7 from the call before stay.
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_PACKS, nullptr, 3);
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_PACKS);
    EXPECT_EQ(GMMainMenu::_relevent_pack, pack);
    EXPECT_EQ(GMMainMenu::_relevent_level_id, 7);
    // The entry point is static and would be seen by later tests. A null pack does not clear the
    // other two values, so they are reset by hand.
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_NONE, nullptr, -1);
    GMMainMenu::_relevent_pack = nullptr;
    GMMainMenu::_relevent_level_id = -1;
}

// An item with its "onscreen" layout in the middle of the screen and its "offscreen" one above.
class GMMainMenuTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three services are installed before the item and its layouts are made.
        selector.Install();
        ui.Install();
        graphics.Install();
        item = kzUILayoutableNode::create("item");
        item->setContentSize(engine::Size(100, 50));
        headless.scene()->addChild(item);
        item->AddLayout(kzUILayout::create("onscreen", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f)), ORIENTATION_BOTH);
        // A height of 1.5 puts the centre at 1.5 * 720 = 1080, so the item's lower edge is at
        // 1055, well above the screen.
        item->AddLayout(kzUILayout::create("offscreen", engine::Vec2(0.5f, 1.5f), engine::Vec2(0.5f, 0.5f)), ORIENTATION_BOTH);
    }
    // The middle of a 720 high screen less half of the item's height of 50: the position is the
    // item's lower edge, not its centre.
    float OnscreenY() const { return 360 - 25; }

    // Declared first, so it is built before the services and destroyed after them.
    testsupport::HeadlessDirector headless{1280, 720};
    kzUI ui;
    kzButtonLayerSelector selector;
    kzGraphics graphics;
    kzUILayoutableNode* item = nullptr;
};

TEST_F(GMMainMenuTransitionTest, AnInstantShowPlacesTheItemOnScreen) {
    // Hiding first moves the item away, so the position checked below can only come from the show.
    GMMainMenu::HideNode(item, true);
    EXPECT_FALSE(item->isVisible());
    GMMainMenu::ShowNode(item, true);
    EXPECT_TRUE(item->isVisible());
    EXPECT_NEAR(item->getPositionY(), OnscreenY(), 1);
}

TEST_F(GMMainMenuTransitionTest, AnInstantHideDuringAShowStopsItAndLeavesTheItemHiddenOffscreen) {
    GMMainMenu::HideNode(item, true);
    // Kept as the value the item must return to after the interrupted show.
    const float offscreen = item->getPositionY();
    GMMainMenu::ShowNode(item, false);
    headless.runFrames(6);  // part of the way down
    EXPECT_TRUE(item->isVisible());
    EXPECT_LT(item->getPositionY(), offscreen);
    GMMainMenu::HideNode(item, true);
    // Long enough for a show that had not been stopped to carry the item back down, which the two
    // checks below would notice.
    headless.runFrames(30);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FLOAT_EQ(item->getPositionY(), offscreen);
    EXPECT_GT(offscreen, 720);
}

TEST_F(GMMainMenuTransitionTest, ATweenedShowEndsOnScreenAtTheStandardTime) {
    GMMainMenu::HideNode(item, true);
    GMMainMenu::ShowNode(item, false);
    // The tween time in frames at 60 per second, with two more so that rounding down cannot end
    // the run before the tween does.
    headless.runFrames(static_cast<int>(GMMainMenu::BUTTON_APPEAR_TIME * 60) + 2);
    EXPECT_NEAR(item->getPositionY(), OnscreenY(), 1);
    GMMainMenu::HideNode(item, false);
    headless.runFrames(static_cast<int>(GMMainMenu::BUTTON_LEAVE_TIME * 60) + 2);
    EXPECT_FALSE(item->isVisible());
}

}  // namespace

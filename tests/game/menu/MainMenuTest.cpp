/*
 * Runs the real menu screens on small test packs: a MenuScreen is built with packs and a size,
 * Open() installs the menu, and the test then taps, drags or sends messages and reads back
 * positions, texts and saved values. Changes to the save and the entry point are made before
 * Open(), since the first screen is built from them. Tweened switches need frames to pass before
 * anything is measured. The entry point, the remembered list positions, the requested level and
 * the messages in JavaHost are static or shared, so tests clear or compare them with care.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/host/JavaHost.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LanguageSelection.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/LumarchNode.h"
#include "game/menu/NavBar.h"
#include "game/menu/LevelsNode.h"
#include "game/menu/PackListNode.h"
#include "game/menu/PackNode.h"
#include "game/play/GMGame.h"
#include "game/menu/Settings.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAchievementsData.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/menu/MenuScreen.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using menutest::MenuScreen;
using playtest::PlayScreen;

// Classic packs of three, two and twelve levels; the last ten easy, then two hard.
const char* const PACKS =
    R"({"id":"P1","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n"
    R"({"id":"P2","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_c","game":{"scale":1.5,"color":[200,100,50]}})"
    "\n"
    R"({"id":"P3","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":2500,"cells":"*X.. .*X. ..*X X..*"},{"diff":2500,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":0.5,"color":[10,200,50]}})"
    "\n";

// Must agree with the size a MenuScreen takes when only packs are given, because the header,
// settings and options tests compare boxes with these two numbers.
constexpr float LANDSCAPE_W = 800;
constexpr float LANDSCAPE_H = 600;

// A missing label, or a child of another type under that tag, gives an empty string, so the
// comparison fails with a message instead of a crash.
std::string RowText(kzUILayoutableMenuItemSprite* row) {
    auto* label = dynamic_cast<kzLabel*>(row->getChildByTag(UI::ROW_TEXT_TAG));
    return label != nullptr ? label->getString() : "";
}

// Goes down two levels: the row's icon holder, then the normal picture inside it. Either one
// missing gives null, which matches no loaded frame.
engine::SpriteFrame* RowIcon(kzUILayoutableMenuItemSprite* row) {
    engine::Node* icon = row->getChildByTag(UI::ROW_ICON_TAG);
    auto* sprite = icon != nullptr ? dynamic_cast<engine::Sprite*>(icon->getChildByTag(UI::ICON_NORMAL_TAG)) : nullptr;
    return sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
}

engine::Vec2 Centre(const engine::Rect& r) { return engine::Vec2(r.getMidX(), r.getMidY()); }

// Searches depth first, the node itself included, and returns the first bar met. The node must not
// be null; null comes back only when the whole subtree has no bar.
engine::ProgressTimer* FindBar(engine::Node* node) {
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(node)) {
        return bar;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::ProgressTimer* bar = FindBar(child)) {
            return bar;
        }
    }
    return nullptr;
}

// Returns the frame held by the cache, so comparing pointers with a sprite's frame tells whether
// the sprite shows that picture.
engine::SpriteFrame* Frame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

// ---------------------------------------------------------------------------------------------
// Where "play" leads, for fresh, partial, finished and damaged saves.

struct NextCase {
    const char* name;
    // The word "daily" stands for the id of today's first daily pack, which is known only once the
    // packs are built. An empty text means that nothing was played.
    std::string latestPack;
    int latestLevel;
    // Pairs of pack id and level index to mark as completed; boards holds pairs of the same form
    // for levels left with a saved board.
    std::vector<std::pair<std::string, int>> completed;
    std::vector<std::pair<std::string, int>> boards;
    bool found;
    std::string packId;
    int level;
    // A text the log must contain, or null when the case makes no demand on the log.
    const char* logged;
};

class NextPlayableLevel : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextPlayableLevel, Answer) {
    const NextCase& c = GetParam();
    progresstest::ProgressFolder folder;
    progresstest::TestPacks packs(folder, std::time_t(1700000000), PACKS);
    SaveData save;
    save.latestLevelPackId = c.latestPack == "daily" ? packs.packs.GetDailyPacks(0).front()->GetId() : c.latestPack;
    save.latestLevelLevelId = c.latestLevel;
    for (const auto& [id, level] : c.completed) {
        save.GetPackSave(packs.packs.GetPack(id))->_SetCompleted(level);
    }
    for (const auto& [id, level] : c.boards) {
        // Asking for the level's save is enough to create the board, so the returned value is not
        // needed.
        save.GetLevelSave(packs.packs.GetPack(id), level);
    }
    testsupport::LogCapture log;
    // Deliberately wrong start values: when nothing is found the call must overwrite them with an
    // empty id and -1, not leave them as they were.
    std::string packId = "x";
    int level = 7;
    EXPECT_EQ(GMMainMenu::_GetNextPlayableLevel(save, packs.packs, packId, level), c.found);
    EXPECT_EQ(packId, c.packId);
    EXPECT_EQ(level, c.level);
    // The second check guards the wording: the logger puts the category in front itself, so a
    // message that also contained it would show it twice.
    if (c.logged != nullptr) {
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_FALSE(log.contains("Error: Error:")) << "the category written twice";
    }
}

// From a valid latest level the search goes forward and crosses into the next pack: after P1 level
// 2 comes P2 level 0. The latest level itself is the answer only if its board is saved; in
// EarlierOpenIgnored level 10 is open but passed over, 11 is done, and nothing is left. An
// unusable latest level, whether unknown, out of range or daily, starts the search at the first
// pack instead, so with P1 levels 0 and 1 done DailyLatest gives level 2.
INSTANTIATE_TEST_SUITE_P(
    Saves, NextPlayableLevel,
    ::testing::Values(
        NextCase{"Fresh", "", -1, {}, {}, true, "P1", 0, nullptr},
        NextCase{"UnknownPack", "Z9", 1, {}, {}, true, "P1", 0, nullptr},
        NextCase{"Partial", "P1", 0, {{"P1", 0}}, {}, true, "P1", 1, nullptr},
        // The latest level's board is saved: it is resumed although later levels are open.
        NextCase{"SavedBoard", "P1", 1, {{"P1", 0}}, {{"P1", 1}}, true, "P1", 1, nullptr},
        NextCase{"NextPack", "P1", 2, {{"P1", 0}, {"P1", 1}, {"P1", 2}}, {}, true, "P2", 0, nullptr},
        // Earlier open levels are not looked at: the walk goes forward from the latest level.
        NextCase{"EarlierOpenIgnored", "P3", 10, {{"P3", 11}}, {}, false, "", -1, nullptr},
        NextCase{"LaterBoardSaved", "P1", 2, {{"P1", 2}, {"P2", 0}}, {{"P2", 1}}, true, "P2", 1, nullptr},
        // A level beyond its pack (a shrunk pack or a damaged save) starts again at the first pack.
        NextCase{"LevelBeyondPack", "P2", 5, {{"P1", 0}}, {}, true, "P1", 1, "latest level 5 outside pack P2"},
        NextCase{"NegativeLevel", "P1", -3, {}, {}, true, "P1", 0, "outside pack P1"},
        NextCase{"DailyLatest", "daily", 0, {{"P1", 0}, {"P1", 1}}, {}, true, "P1", 2,
                 "Error: we should not save non classic packs"}),
    [](const ::testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Screens and their switches.

TEST(MainMenuScreens, InstallOpensTheEntryScreenOnceThenHome) {
    MenuScreen screen{PACKS};
    // Has to be set before Open(), which reads it while installing the menu.
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_SETTINGS, nullptr, -1);
    GMMainMenu& menu = screen.Open();
    EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_SETTINGS);
    // Used up by the install, so the next opening without a new entry point goes to the home
    // screen.
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_NONE);
    EXPECT_TRUE(menu.GetSettings()->isVisible());
    // The home items exist even though another screen was opened; they are only hidden.
    for (kzUILayoutable* item : menu.GetHomeItems()) {
        EXPECT_FALSE(item->GetNode()->isVisible()) << item->GetNode()->getName();
    }
    EXPECT_EQ(GMMainMenu::Get(), &menu);
}

TEST(MainMenuScreens, TwoRemindersAtEachInstall) {
    // JavaHost is shared by the whole test program and may still hold messages sent by earlier
    // tests.
    engine::JavaHost::instance().clearReceived();
    // Created before the menu, since the reminders are set while the menu is being installed.
    kzNotifications notifications;
    MenuScreen screen{PACKS};
    screen.Open();
    const auto sent = engine::JavaHost::instance().received("notificationset");
    // Must stop on a wrong count, because both entries are indexed below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].args[0], "comeback");
    EXPECT_EQ(sent[0].args[1], "172800");
    EXPECT_EQ(sent[1].args[0], "comeback2");
    EXPECT_EQ(sent[1].args[1], "345600");
}

TEST(MainMenuScreens, SwitchesTweenItemsOutAndIn) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    ASSERT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_HOME);
    ASSERT_FALSE(menu.GetHomeItems().empty());
    kzUILayoutable* header = menu.GetHomeItems().front();
    EXPECT_TRUE(header->GetNode()->isVisible());

    // The second argument chooses between a tween (false) and an instant switch (true); the last
    // part of this test uses the instant one and checks without letting a frame pass.
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
    // The leave tween is still running: the header is visible until it ends.
    screen.Frames(2);
    EXPECT_TRUE(header->GetNode()->isVisible());
    EXPECT_TRUE(menu.GetSettings()->isVisible());
    // A tenth of a second beyond the tween, so that the last step, which hides the header, has
    // certainly run.
    screen.Seconds(GMMainMenu::BUTTON_APPEAR_TIME + 0.1f);
    EXPECT_FALSE(header->GetNode()->isVisible());
    // The settings box is centred in the space left of the bar, its top at the top of the screen.
    const engine::Rect box = menu.GetSettings()->ComputeLayoutedBBox();
    // The bar takes its width from the right side, so a bar of 100 pixels would move the centre of
    // the box from 400 to 350.
    const float nb = static_cast<float>(menu.GetNavBar().GetWidthInPixels());
    EXPECT_NEAR(box.getMidX(), (LANDSCAPE_W - nb) / 2, 2.0f);

    menu._SetScreen(GMMainMenu::SCREEN_HOME, true);
    EXPECT_TRUE(header->GetNode()->isVisible());
    EXPECT_FALSE(menu.GetSettings()->isVisible());
}

TEST(MainMenuScreens, BackKeyOnTheLevelScreenReturnsToTheListOfItsFamily) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    Pack* daily = screen.screen.packs.packs.GetDailyPacks(0).front();
    menu.SetLevelSelectionScreen(daily);
    screen.Seconds(0.5f);
    EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_LEVELS);
    // The level screen hides the navigation bar, which leaves the back message as the way out
    // tested here.
    EXPECT_FALSE(menu.GetNavBar().IsShown());
    // The result says whether the message was handled. The list that opens belongs to the pack
    // just left, so a daily pack leads back to the daily list.
    EXPECT_TRUE(menu.UICallback("kzgame:back"));
    EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_PACKS);
    EXPECT_TRUE(menu.IsDaily());
    EXPECT_TRUE(menu.GetNavBar().IsShown());

    // The same way back through the screen's own message, now from a classic pack, so the daily
    // flag has to be cleared.
    menu.SetLevelSelectionScreen(screen.screen.packs.packs.GetPack("P2"));
    EXPECT_TRUE(menu.UICallback("back_from_ls"));
    EXPECT_FALSE(menu.IsDaily());
    // Elsewhere the back key is the quit question's, and still handled.
    EXPECT_TRUE(menu.UICallback("kzgame:back"));
    // A message that belongs to nobody here must come back as not handled, so that others can
    // answer it.
    EXPECT_FALSE(menu.UICallback("nothing:of_ours"));
}

TEST(MainMenuScreens, LevelHeaderShowsTheCountsAndAPackWithoutLevelsDividesByNothing) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    Pack* pack = screen.screen.packs.packs.GetPack("P1");
    // One level of three is completed, so the bar must stand at 100 / 3, about 33.3 percent.
    screen.screen.save.GetPackSave(pack)->_SetCompleted(1);
    menu.SetLevelSelectionScreen(pack);
    screen.Seconds(0.6f);
    ASSERT_NE(menu.GetLevelHeader(), nullptr);
    engine::ProgressTimer* bar = FindBar(menu.GetLevelHeader());
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->getPercentage(), 100.0f / 3, 0.01f);
    // The header spans the width and sits at the top.
    const engine::Rect box = menu.GetLevelHeader()->ComputeLayoutedBBox();
    EXPECT_NEAR(box.getMaxY(), LANDSCAPE_H, 1.0f);
    EXPECT_NEAR(box.size.width, LANDSCAPE_W, 1.0f);

    // Zero completed of zero levels would be 0 / 0, which is not a number; the bar is expected to
    // show exactly 0.
    Pack empty(R"({"id":"E","tags":[],"levels":[],"name":"pack_b"})");
    menu.SetLevelSelectionScreen(&empty);
    screen.Seconds(0.6f);
    // Looked up again because the header belongs to the pack on show, and a new pack was set in
    // between.
    bar = FindBar(menu.GetLevelHeader());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
}

TEST(MainMenuScreens, ContentShorterThanTheScreenDoesNotScrollAndLeavesNoPosition) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    // False asks for the classic list, true for the daily one. Three planets fit into 800 by 600,
    // so there is nothing to scroll.
    menu.SetPackSelectionScreen(false);
    screen.Seconds(0.5f);
    EXPECT_EQ(menu.GetSwipe().state, disabled);
    menu._SetScreen(GMMainMenu::SCREEN_HOME, false);
    // Leaving a list stores its scroll position for the next visit. A list that cannot scroll must
    // store nothing, so both remembered positions are still zero.
    EXPECT_EQ(GMMainMenu::_pack_swipable_classic, engine::Vec2());
    EXPECT_EQ(GMMainMenu::_pack_swipable_daily, engine::Vec2());
}

TEST(MainMenuScreens, SettingsScrollsBetweenItsTopAndBottom) {
    // Only 400 high, so that the settings do not fit and the swipe is switched on.
    MenuScreen screen(PACKS, LANDSCAPE_W, 400);
    GMMainMenu& menu = screen.Open();
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, true);
    screen.Frames(2);
    kzSwipe& swipe = menu.GetSwipe();
    ASSERT_NE(swipe.state, disabled) << "the settings are taller than 400 pixels";
    engine::Rect box;
    // Measures the content under the scrolling node, not the node alone, since the distance from
    // the top depends on what is drawn.
    kzScenix::ComputeBoundingBoxRecursively(swipe.node.get(), box, true);
    // The top of the content sits 2 % of the height below the top of the screen.
    EXPECT_NEAR(box.getMaxY(), 400 * 0.98f, 1.0f);
    // There must be room between the two limits, or the list would be stuck although it is
    // enabled.
    EXPECT_LT(swipe.min.y, swipe.max.y);
}

// An icon button on the scrolling settings moves with the finger that drags the list, so the
// finger lifts on it: that scroll presses nothing, while a plain tap on it does.
TEST(MainMenuScreens, AnIconButtonDraggedWithTheListDoesNotFire) {
    MenuScreen screen(PACKS, LANDSCAPE_W, 400);
    GMMainMenu& menu = screen.Open();
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, true);
    screen.Frames(2);
    ASSERT_NE(menu.GetSwipe().state, disabled);
    int presses = 0;
    // Hung under the scrolling node itself, so the button travels with the list during the drag.
    kzUILayoutableMenu* buttons = kzUI::CreateMenu(menu.GetSwipe().node.get(), "test buttons");
    kzUILayoutableMenuItemSprite* button = UI::CreateButtonIcon(buttons, "button_menu", [&presses] { ++presses; }, SILENT);
    // The middle of the screen, converted into the menu's own space because that space has already
    // been moved by the scroll position.
    button->setPosition(buttons->convertToNodeSpace(engine::Vec2(LANDSCAPE_W / 2, 200)));
    screen.Frames(2);

    // Proves first that the button reacts at all; otherwise a dead button would pass the check
    // after the drag.
    screen.Tap(MenuScreen::At(button, 0.5f, 0.5f));
    EXPECT_EQ(presses, 1) << "a tap presses it";

    auto& headless = screen.screen.headless;
    const engine::Vec2 start = MenuScreen::At(button, 0.5f, 0.5f);
    headless.touchBegin(80, start.x, start.y);
    screen.Frames(1);
    // Ten moves of 8 pixels with a frame after each, 80 in all, so the swipe sees a steady drag
    // and not one jump.
    for (int i = 1; i <= 10; ++i) {
        headless.touchMove(80, start.x, start.y + 8.0f * static_cast<float>(i));
        screen.Frames(1);
    }
    // This check and the next make sure the case really arises: a swipe is running and the finger
    // is still over the button when it lifts. Without them the count could stay at 1 simply
    // because the finger had missed.
    ASSERT_TRUE(menu.IsAnySwipeActive());
    ASSERT_TRUE(button->getBoundingBox().containsPoint(
        button->getParent()->convertToNodeSpace(engine::Vec2(start.x, start.y + 80))))
        << "the button followed the finger";
    headless.touchEnd(80, start.x, start.y + 80);
    screen.Frames(2);
    EXPECT_EQ(presses, 1) << "the drag pressed nothing";
}

TEST(MainMenuScreens, ATurnedScreenRebuildsTheLayoutsAndStaysOnItsScreen) {
    MenuScreen screen(PACKS, 800, 600);
    GMMainMenu& menu = screen.Open();
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, true);
    screen.Frames(2);
    EXPECT_GT(menu.GetNavBar().GetWidthInPixels(), 0);
    // Turns the open menu from 800 by 600 to 600 by 900 without reopening it; the layouts are
    // rebuilt in the frames that follow.
    screen.screen.graphics.DEBUG_ForceResolution(engine::Size(600, 900));
    screen.Frames(3);
    EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_SETTINGS);
    // The bar takes width in landscape and height in portrait, never both, so after the turn its
    // width must be back to zero.
    EXPECT_EQ(menu.GetNavBar().GetWidthInPixels(), 0);
    EXPECT_GT(menu.GetNavBar().GetHeightInPixels(), 0);
    // Rebuilt for portrait: one column of four boxes, shown at once.
    ASSERT_NE(menu.GetSettings(), nullptr);
    EXPECT_EQ(menu.GetSettings()->getChildren().size(), 4u);
    EXPECT_TRUE(menu.GetSettings()->isVisible());
    screen.screen.graphics.DEBUG_ForceResolution(engine::Size());
}

// ---------------------------------------------------------------------------------------------
// The home screen in both orientations.

struct HomeCase {
    const char* name;
    float width;
    float height;
    // Has to agree with the width and height above; it picks which set of expected numbers
    // applies.
    bool landscape;
};

class HomeScreen : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeScreen, ItemsWhereTheLayoutsPutThem) {
    const HomeCase& c = GetParam();
    MenuScreen screen(PACKS, c.width, c.height);
    GMMainMenu& menu = screen.Open();
    const std::vector<kzUILayoutable*>& items = menu.GetHomeItems();
    // Header, title, in landscape the subtitle, the play button and the packs.
    ASSERT_EQ(items.size(), c.landscape ? 5u : 4u);
    kzUILayoutableNode* play = menu.GetContinueNode();
    ASSERT_NE(play, nullptr);
    // The play button is the last item but one in both orientations: index 3 of 5 in landscape and
    // 2 of 4 in portrait.
    EXPECT_EQ(items[items.size() - 2], play);
    const engine::Rect playBox = play->ComputeLayoutedBBox();
    EXPECT_NEAR(playBox.getMidX(), c.width / 2, 1.0f);
    // Only an upper limit, because the node keeps its proportions and may be held back by its
    // width instead. Both cases allow the same height: 0.09 * 600 and 0.06 * 900 are each 54.
    EXPECT_LE(playBox.size.height, (c.landscape ? 0.09f : 0.06f) * c.height + 1.0f);
    if (c.landscape) {
        EXPECT_NEAR(playBox.getMidY(), 0.665f * c.height, 1.0f);
    }
    auto* header = dynamic_cast<kzUILayoutableNode*>(items[0]);
    ASSERT_NE(header, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(header->getChildren().front());
    ASSERT_NE(picture, nullptr);
    // In landscape the header picture is fully transparent but still there, since the achievements
    // lead and the level counter hang under it.
    EXPECT_EQ(picture->getOpacity(), c.landscape ? 0 : 255);
    const engine::Rect headerBox = header->ComputeLayoutedBBox();
    EXPECT_NEAR(headerBox.getMaxY(), c.height, 1.0f);
    // In landscape the header fills the left half, so at a width of 800 it is 400 wide around x
    // 200; in portrait it takes the full 600 around x 300.
    EXPECT_NEAR(headerBox.getMidX(), c.landscape ? c.width * 0.25f : c.width * 0.5f, 1.0f);
    EXPECT_NEAR(headerBox.size.width, c.landscape ? c.width * 0.5f : c.width, 1.0f);

    auto* title = dynamic_cast<LumarchNode*>(items[1]);
    ASSERT_NE(title, nullptr);
    const engine::Rect titleBox = title->ComputeLayoutedBBox();
    EXPECT_NEAR(titleBox.getMidX(), c.width / 2, 1.0f);
    // The title is bound by its height in landscape, at most 90 of 600 with its top at 588, and by
    // its width in portrait, 450 of 600.
    if (c.landscape) {
        EXPECT_NEAR(titleBox.getMaxY(), 0.98f * c.height, 1.0f);
        EXPECT_LE(titleBox.size.height, 0.15f * c.height + 1.0f);
    } else {
        EXPECT_NEAR(titleBox.size.width, 0.75f * c.width, 1.0f);
    }
    // The achievements buttons slide in from the left of their place.
    engine::Node* lead = picture->getChildByName("achievements_lead");
    ASSERT_NE(lead, nullptr);
    const engine::Size size = picture->getContentSize();
    // Places inside the header are fractions of the picture's own size, so they hold however the
    // picture is scaled. Each orientation has its own pair.
    EXPECT_NEAR(lead->getPositionX(), (c.landscape ? 0.1f : 0.07f) * size.width, 0.5f);
    EXPECT_NEAR(lead->getPositionY(), (c.landscape ? 0.555f : 0.205f) * size.height, 0.5f);
    engine::Node* counter = picture->getChildByName("level_counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_NEAR(counter->getPositionY(), (c.landscape ? 0.825f : 0.475f) * size.height, 0.5f);

    // A fresh save: only the first classic pack, in the band the layout gives the packs.
    auto* data = dynamic_cast<kzUILayoutableNode*>(items.back());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getName(), "home_data");
    // The data node holds one child, the list, which in turn holds one planet.
    ASSERT_EQ(data->getChildren().size(), 1u);
    auto* list = dynamic_cast<PackListNode*>(data->getChildren().front());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), 1u);
    EXPECT_NE(list->GetPackNode("P1"), nullptr);
    const engine::Rect box = data->ComputeLayoutedBBox();
    // The allowed height is 0.48 * 600 = 288 in landscape and 0.35 * 900 = 315 in portrait.
    EXPECT_LE(box.size.height, (c.landscape ? 0.48f : 0.35f) * c.height + 1.0f);
    if (c.landscape) {
        EXPECT_NEAR(box.getMidY(), 0.31f * c.height, 1.0f);
    }
}

TEST(HomePacks, AfterAFirstCompletedLevelTodaysDailyPackJoins) {
    MenuScreen screen{PACKS};
    // The save is filled before Open(), because the home screen picks its packs while it is built.
    screen.screen.save.GetPackSave(screen.screen.packs.packs.GetPack("P1"))->_SetCompleted(0);
    screen.screen.save.completedClassic[4] = 1;
    screen.screen.save.latestLevelPackId = "P1";
    screen.screen.save.latestLevelLevelId = 0;
    GMMainMenu& menu = screen.Open();
    auto* data = dynamic_cast<kzUILayoutableNode*>(menu.GetHomeItems().back());
    auto* list = dynamic_cast<PackListNode*>(data->getChildren().front());
    // One completed level is enough to bring in the daily pack beside the next classic one.
    ASSERT_EQ(list->getChildren().size(), 2u);
    const std::string daily = screen.screen.packs.packs.GetDailyPacks(0).front()->GetId();
    ASSERT_NE(list->GetPackNode(daily), nullptr);
    // Column by position: the next pack at the left, the daily one at the right.
    EXPECT_LT(list->GetPackNode("P1")->getPositionX(), list->GetPackNode(daily)->getPositionX());
}

INSTANTIATE_TEST_SUITE_P(Orientations, HomeScreen,
                         ::testing::Values(HomeCase{"Landscape", 800, 600, true}, HomeCase{"Portrait", 600, 900, false}),
                         [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Pack lists and the level grid.

TEST(PackLists, SamePackSameSpotAndColumnsByShape) {
    struct Case {
        float width;
        float height;
        int columns;
    };
    // The number of columns follows the proportions: two in portrait, three at 900 by 500 (1.8 to
    // 1) and four at 1000 by 500 (2 to 1).
    for (const Case& c : {Case{600, 900, 2}, Case{900, 500, 3}, Case{1000, 500, 4}}) {
        MenuScreen screen(PACKS, c.width, c.height);
        EXPECT_EQ(PackListNode::ColumnCount(), c.columns) << c.width << "x" << c.height;
        Packs& packs = screen.screen.packs.packs;
        std::vector<Pack*> list{packs.GetPack("P1"), packs.GetPack("P2"), packs.GetPack("P3")};
        // Two separate lists from the same packs. Equal positions show that the irregular look
        // comes from the pack and not from a new random draw. The RefPtr keeps each list alive, as
        // neither is added to the scene.
        engine::RefPtr<PackListNode> a(PackListNode::create(list, false, false));
        engine::RefPtr<PackListNode> b(PackListNode::create(list, false, false));
        for (const char* id : {"P1", "P2", "P3"}) {
            ASSERT_NE(a->GetPackNode(id), nullptr);
            EXPECT_EQ(a->GetPackNode(id)->getPosition(), b->GetPackNode(id)->getPosition()) << id;
        }
        // An id that is not in the list gives null and no other planet.
        EXPECT_EQ(a->GetPackNode("nope"), nullptr);
        // Order 0 and 1 share the first row; a planet stays inside its cell of W/2.
        const float cell = c.width / 2;
        // At a width of 600 a cell is 300 wide, so P1 must lie left of 300 and P2 right of it.
        EXPECT_LT(a->GetPackNode("P1")->getPositionX(), cell);
        EXPECT_GT(a->GetPackNode("P2")->getPositionX(), cell);
        // Only with two columns is the third pack certain to start a new row. Heights grow
        // upwards, so that row has the smaller y, by more than half a cell.
        if (c.columns == 2) {
            EXPECT_LT(a->GetPackNode("P3")->getPositionY(), a->GetPackNode("P1")->getPositionY() - cell / 2);
        }
    }
}

// A planet's box (its picture with its margin) is what a finger hits: in the game's own lists,
// classic and daily, in both orientations, no two boxes overlap, the largest planets included.
TEST(PackLists, NoTwoPlanetsShareATouch) {
    for (const engine::Size& size : {engine::Size(720, 1280), engine::Size(1280, 720)}) {
        // The game's own packs replace the small test ones here, because their number and planet
        // sizes decide whether boxes can meet.
        MenuScreen screen(PlayScreen::GameClassicPacks(), size.width, size.height);
        Packs& packs = screen.screen.packs.packs;
        std::vector<Pack*> classic;
        for (int i = 0; i < packs.GetNbClassicPacks(); ++i) {
            classic.push_back(packs.GetClassicPack(i));
        }
        std::vector<Pack*> daily;
        for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
            // The first daily pack of each day shown, which is what the daily list displays.
            daily.push_back(packs.GetDailyPacks(k).front());
        }
        for (const std::vector<Pack*>& list : {classic, daily}) {
            engine::RefPtr<PackListNode> node(PackListNode::create(list, false, false));
            const std::vector<engine::Node*>& planets = node->getChildren();
            for (size_t i = 0; i < planets.size(); ++i) {
                // Each pair is looked at once.
                for (size_t j = i + 1; j < planets.size(); ++j) {
                    const engine::Rect a = planets[i]->getBoundingBox();
                    const engine::Rect b = planets[j]->getBoundingBox();
                    // The width shared by the two boxes: the smaller right edge less the larger
                    // left edge, negative when they are apart. Boxes from 0 to 100 and from 90 to
                    // 190 share 10.
                    const float across = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
                    const float down = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
                    // Both shared lengths must pass half a unit before it counts as an overlap:
                    // boxes side by side share height but no width.
                    EXPECT_FALSE(across > 0.5f && down > 0.5f)
                        << planets[i]->getName() << " and " << planets[j]->getName() << " at " << size.width << "x"
                        << size.height;
                }
            }
        }
    }
}

TEST(LevelGrid, SectionsRowsTintsAndMarks) {
    MenuScreen screen(PACKS, 600, 900);
    Pack* pack = screen.screen.packs.packs.GetPack("P3");
    PackSave* save = screen.screen.save.GetPackSave(pack);
    // One finished level in each section, then saved boards for an unfinished level (3) and for a
    // finished one (10), so that tint and mark can be checked apart from each other.
    save->_SetCompleted(0);
    save->_SetCompleted(10);
    screen.screen.save.GetLevelSave(pack, 3);
    screen.screen.save.GetLevelSave(pack, 10);
    engine::RefPtr<LevelsNode> grid(LevelsNode::create(pack));
    ASSERT_NE(grid.get(), nullptr);
    EXPECT_EQ(grid->getName(), "levelsnode:P3");
    // Ten levels of difficulty 0 and two of 2500 make two sections.
    EXPECT_EQ(grid->GetSectionCount(), 2);
    const float m = grid->GetTileSize();
    const float u = grid->GetSectionHeaderHeight();
    // With a tile size of zero the positions below would partly fall together and prove little.
    ASSERT_GT(m, 0.0f);
    // Rows of five; the hard section starts on row 2, one header further down.
    EXPECT_EQ(grid->GetLevelNode(0)->getPosition(), engine::Vec2(0, -u));
    // Level 6 is in column 6 % 5 = 1 of row 6 / 5 = 1, so it lies one tile to the right and one
    // down, below one header.
    EXPECT_EQ(grid->GetLevelNode(6)->getPosition(), engine::Vec2(m, -m - u));
    // Level 11 is the second of the hard section: column 1, below two full rows and both headers.
    EXPECT_EQ(grid->GetLevelNode(11)->getPosition(), engine::Vec2(m, -2 * m - 2 * u));
    // Twelve levels have the indices 0 to 11; one step outside on either side gives null.
    EXPECT_EQ(grid->GetLevelNode(12), nullptr);
    EXPECT_EQ(grid->GetLevelNode(-1), nullptr);

    // The tinted background is the normal image of the tile's menu item, and it also carries the
    // marks as children.
    auto background = [&grid](int level) {
        return dynamic_cast<engine::Sprite*>(dynamic_cast<kzMenuItemSprite*>(grid->GetLevelNode(level))->getNormalImage());
    };
    // A finished level takes the colour of its section, one for easy and another for hard, while
    // an unfinished one stays white.
    EXPECT_EQ(background(0)->getColor(), engine::Color3B(255, 213, 0));
    EXPECT_EQ(background(10)->getColor(), engine::Color3B(206, 53, 0));
    EXPECT_EQ(background(1)->getColor(), engine::Color3B(255, 255, 255));
    // A tile is marked when a direct child of its background shows the work-in-progress icon;
    // frames are compared by pointer, as the cache shares them.
    auto marked = [&background](int level) {
        for (engine::Node* child : background(level)->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getSpriteFrame() == Frame("level_icon_wip.png")) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(marked(3));
    // Being finished does not remove the mark: level 10 has its tint and, because a board is
    // saved, the icon as well.
    EXPECT_TRUE(marked(10));
    EXPECT_FALSE(marked(0));
    testsupport::LogCapture log;
    // Without a pack the result is null, and exactly one line is logged.
    EXPECT_EQ(LevelsNode::create(nullptr), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: pack not set in levelsnode"});
}

TEST(LevelGrid, LandscapePutsSectionsSideBySide) {
    MenuScreen screen{PACKS};
    engine::RefPtr<LevelsNode> grid(LevelsNode::create(screen.screen.packs.packs.GetPack("P3")));
    const float m = grid->GetTileSize();
    const float u = grid->GetSectionHeaderHeight();
    // The hard section starts 6.5 tiles to the right and at the same height as the easy one, so
    // only one header lies above it. Level 11 follows one tile further on.
    EXPECT_EQ(grid->GetLevelNode(10)->getPosition(), engine::Vec2(6.5f * m, -u));
    EXPECT_EQ(grid->GetLevelNode(11)->getPosition(), engine::Vec2(7.5f * m, -u));
}

TEST(LevelGrid, ATapStartsTheLevelButNotDuringASwipe) {
    MenuScreen screen(PACKS, 600, 900);
    GMMainMenu& menu = screen.Open();
    Pack* pack = screen.screen.packs.packs.GetPack("P3");
    menu.SetLevelSelectionScreen(pack);
    screen.Seconds(0.6f);
    ASSERT_NE(menu.GetLevelGrid(), nullptr);
    // A started level leaves its pack and index in these static values. They are cleared first, so
    // that a value from an earlier test cannot pass for the result of this tap.
    GMGame::_s_pack_id.clear();
    GMGame::_s_level_id = -1;
    engine::Node* tile = menu.GetLevelGrid()->GetLevelNode(1);
    // The swipe state is set by hand, which tests the guard alone, without a real drag.
    menu.GetSwipe().state = launched;
    screen.Tap(MenuScreen::At(tile, 0.5f, 0.5f));
    EXPECT_TRUE(GMGame::_s_pack_id.empty());
    // The same tap on the same tile with the swipe off shows that only the state had blocked it.
    menu.GetSwipe().state = off;
    screen.Tap(MenuScreen::At(tile, 0.5f, 0.5f));
    EXPECT_EQ(GMGame::_s_pack_id, "P3");
    EXPECT_EQ(GMGame::_s_level_id, 1);
}

TEST(LevelGrid, TheScreenCentresOnTheEntryLevelOnceThenOnTheFirstNotPlainlyDone) {
    // Small enough for twelve levels to need scrolling; otherwise there would be nothing to
    // centre.
    MenuScreen screen(PACKS, 500, 600);
    Pack* pack = screen.screen.packs.packs.GetPack("P3");
    PackSave* save = screen.screen.save.GetPackSave(pack);
    for (int i = 0; i < 8; ++i) {
        save->_SetCompleted(i);
    }
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, pack, 11);
    GMMainMenu& menu = screen.Open();
    ASSERT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_LEVELS);
    ASSERT_NE(menu.GetSwipe().node, nullptr) << "twelve levels are taller than 600 pixels";
    // The entry level is used up by the first opening, so the later visit has to find its own
    // level to centre on.
    EXPECT_EQ(GMMainMenu::_relevent_level_id, -1);
    // The height on screen of the middle of a tile; the centre of this 600 high screen is at 300.
    auto centreY = [&menu](int level) { return MenuScreen::At(menu.GetLevelGrid()->GetLevelNode(level), 0.5f, 0.5f).y; };
    const float tileSize = menu.GetLevelGrid()->GetTileSize();
    // Level 11 is on the last row: the list stops at its bottom before the tile reaches the middle.
    EXPECT_LT(centreY(11), 300 + tileSize);
    menu.UICallback("back_from_ls");
    screen.Seconds(0.5f);
    // Opened a second time without an entry point, so the grid now chooses the level by progress.
    menu.SetLevelSelectionScreen(pack);
    screen.Seconds(0.5f);
    // Levels 0 to 7 are done without a saved board: the first open one is 8.
    EXPECT_NEAR(centreY(8), 300, tileSize);
}

TEST(PackScreen, TheClassicListOpensOnTheNextPackAndEachListKeepsItsPosition) {
    // A height of 700 lets three classic planets and fourteen daily ones be tried on one screen,
    // with the daily list needing to scroll.
    MenuScreen screen(PACKS, 600, 700);
    GMMainMenu& menu = screen.Open();
    menu.SetPackSelectionScreen(false);
    screen.Seconds(0.6f);
    PackListNode* list = menu.GetPackList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), 3u);
    PackNode* next = list->GetPackNode("P1");
    ASSERT_NE(next, nullptr);
    // Exactly one of the satellite and the rocket.
    EXPECT_NE(next->getChildByName("satellite") == nullptr, next->getChildByName("rocket") == nullptr);

    menu.SetPackSelectionScreen(true);
    screen.Seconds(0.6f);
    ASSERT_EQ(menu.GetPackList()->getChildren().size(), static_cast<size_t>(Packs::DAYS_SHOWN));
    ASSERT_NE(menu.GetSwipe().node, nullptr) << "fourteen planets are taller than the screen";
    const engine::Vec2 top = menu.GetSwipe().GetSwipablePosition();
    // Moves the list by hand to a place it would not choose itself, so that finding it again
    // proves it was remembered.
    menu.GetSwipe().SetSwipablePosition(top + engine::Vec2(0, 300));
    menu._SetScreen(GMMainMenu::SCREEN_HOME, false);
    // Leaving stores the position under the list that was open; the classic value stays zero, so
    // the two lists do not disturb each other.
    EXPECT_EQ(GMMainMenu::_pack_swipable_daily, top + engine::Vec2(0, 300));
    EXPECT_EQ(GMMainMenu::_pack_swipable_classic, engine::Vec2());
    // Lets the leaving tweens end before the list is opened again.
    screen.Seconds(0.6f);
    menu.SetPackSelectionScreen(true);
    screen.Frames(1);
    EXPECT_EQ(menu.GetSwipe().GetSwipablePosition(), top + engine::Vec2(0, 300));
}

TEST(PackScreen, AScrollByADragDoesNotOpenThePackUnderTheFinger) {
    MenuScreen screen(PACKS, 600, 700);
    GMMainMenu& menu = screen.Open();
    menu.SetPackSelectionScreen(true);
    screen.Seconds(0.6f);
    ASSERT_NE(menu.GetSwipe().node, nullptr);
    // Kept to measure the scroll against, since the list need not start at zero.
    const engine::Vec2 before = menu.GetSwipe().GetSwipablePosition();
    auto& headless = screen.screen.headless;
    headless.touchBegin(70, 300, 300);
    screen.Frames(1);
    // Ten moves of 20 pixels with a frame after each carry the finger from 300 to 500, where it is
    // lifted.
    for (int i = 1; i <= 10; ++i) {
        headless.touchMove(70, 300, 300 + 20.0f * i);
        screen.Frames(1);
    }
    headless.touchEnd(70, 300, 500);
    screen.Frames(2);
    // If the lift had counted as a tap on a planet, the level screen would be open by now.
    EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_PACKS);
    // The finger travelled 200 pixels. Asking for more than 100 proves a real scroll without
    // fixing how much of the way is lost before the swipe takes hold.
    EXPECT_GT(menu.GetSwipe().GetSwipablePosition().y, before.y + 100);
}

// ---------------------------------------------------------------------------------------------
// The title logo.

TEST(TitleLogo, LettersLightUpTapsToggleThemAndAllOffAsksForTheAchievement) {
    MenuScreen screen{PACKS};
    // Cleared at both ends of the test, because the unlock messages are counted from a host shared
    // with other tests.
    engine::JavaHost::instance().reset();
    kzGPG gpg;
    kzAchievementsData data;
    // Links the game's name of the achievement to the id "sw" that is sent to the host, the one
    // the counter below looks for.
    data._Parse(R"([{"id": "ach_switchoff", "gp_id": "sw"}])");
    kzAchievements achievements;
    achievements.SetData(&data);
    // Counts the unlock messages for that id. The number of arguments is tested first, so shorter
    // messages under the same name are passed over.
    auto unlocks = [] {
        int n = 0;
        for (const engine::JavaHost::Command& command : engine::JavaHost::instance().received("kzGPG")) {
            n += command.args.size() > 1 && command.args[0] == "kzAchievements_Unlock" && command.args[1] == "sw";
        }
        return n;
    };
    GMMainMenu& menu = screen.Open();
    auto* title = dynamic_cast<LumarchNode*>(menu.GetHomeItems()[1]);
    ASSERT_NE(title, nullptr);
    // Each letter sprite carries its index as its tag.
    auto letter = [title](int i) { return dynamic_cast<engine::Sprite*>(title->getChildByTag(i)); };
    // 2 s after the start the first letters are lit and the last two are still coming.
    EXPECT_GE(letter(0)->getOpacity(), 254);
    EXPECT_LT(letter(4)->getOpacity(), 255);
    // A letter counts as on from the beginning, even while its light is still fading in.
    EXPECT_TRUE(title->IsLetterOn(4));
    // Waits until the last letters are lit too, so that the taps meet a title at rest.
    screen.Seconds(1.5f);

    // Taps aim at the box of the letter's picture as it stands in the world, and not at the
    // position of its node.
    auto centre = [&letter](int i) { return Centre(kzScenix::GetWorldBoundingBoxSpriteFrame(letter(i))); };
    screen.Tap(centre(2));
    EXPECT_FALSE(title->IsLetterOn(2));
    screen.Tap(centre(2));
    EXPECT_TRUE(title->IsLetterOn(2));

    // Turns off four of the five letters and leaves letter 0, so no unlock may have been sent yet;
    // the tap after the loop is the one that completes it.
    for (int i = 4; i >= 1; --i) {
        screen.Tap(centre(i));
    }
    EXPECT_EQ(unlocks(), 0);
    screen.Tap(centre(0));
    for (int i = 0; i < LumarchNode::LETTERS; ++i) {
        EXPECT_FALSE(title->IsLetterOn(i)) << i;
    }
    // Exactly one message: the moment when the last letter goes out asks once and not again on
    // later frames.
    EXPECT_EQ(unlocks(), 1);
    engine::JavaHost::instance().reset();
}

TEST(TitleLogo, TwoFingersChangeNothing) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    screen.Seconds(1.5f);
    auto* title = dynamic_cast<LumarchNode*>(menu.GetHomeItems()[1]);
    auto* first = dynamic_cast<engine::Sprite*>(title->getChildByTag(0));
    const engine::Vec2 p = Centre(kzScenix::GetWorldBoundingBoxSpriteFrame(first));
    // A first finger stays down in the corner, away from the title, while a second one taps a
    // letter.
    screen.screen.headless.touchBegin(50, 10, 10);
    screen.Frames(1);
    screen.Tap(p);
    screen.screen.headless.touchEnd(50, 10, 10);
    screen.Frames(2);
    // Still on: with another finger down, the tap is not taken as a toggle.
    EXPECT_TRUE(title->IsLetterOn(0));
}

// ---------------------------------------------------------------------------------------------
// The navigation bar.

TEST(NavigationBar, OneSideOnlyAndTheCurrentScreensButtonMarked) {
    for (const bool landscape : {true, false}) {
        MenuScreen screen(PACKS, landscape ? 800 : 600, landscape ? 600 : 900);
        GMMainMenu& menu = screen.Open();
        NavBar& bar = menu.GetNavBar();
        // Only one of the two sizes may be above zero, since the other screens use them to see how
        // much room is left beside or below them.
        EXPECT_EQ(bar.GetWidthInPixels() > 0, landscape);
        EXPECT_EQ(bar.GetHeightInPixels() > 0, !landscape);
        // The order is home, classic packs, daily packs, settings; the indices used below depend
        // on it.
        ASSERT_EQ(bar.GetItems().size(), 4u);
        EXPECT_TRUE(bar.GetItems()[0].item->forceSelected);
        // Home first: at the left in portrait, at the top in landscape.
        const engine::Vec2 home = MenuScreen::At(bar.GetItems()[0].item, 0.5f, 0.5f);
        // Home and settings are the two ends of the bar, so comparing them tells which way it
        // runs.
        const engine::Vec2 settings = MenuScreen::At(bar.GetItems()[3].item, 0.5f, 0.5f);
        if (landscape) {
            // Heights grow upwards, so the top button has the larger y. In landscape the bar lies
            // along the right edge, beyond x 700 of 800.
            EXPECT_GT(home.y, settings.y);
            EXPECT_GT(home.x, 700.0f);
        } else {
            EXPECT_LT(home.x, settings.x);
            EXPECT_LT(home.y, 100.0f);
        }
        // Taps on the bar switch screens; the daily button then the classic one switch lists.
        screen.Tap(MenuScreen::At(bar.GetItems()[2].item, 0.5f, 0.5f));
        EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_PACKS);
        EXPECT_TRUE(menu.IsDaily());
        EXPECT_TRUE(bar.GetItems()[2].item->forceSelected);
        // Half a second between taps lets the screens finish their tweens before the next switch.
        screen.Seconds(0.5f);
        screen.Tap(MenuScreen::At(bar.GetItems()[1].item, 0.5f, 0.5f));
        EXPECT_FALSE(menu.IsDaily());
        screen.Seconds(0.5f);
        screen.Tap(MenuScreen::At(bar.GetItems()[3].item, 0.5f, 0.5f));
        EXPECT_EQ(menu.GetOpenedScreen(), GMMainMenu::SCREEN_SETTINGS);
        EXPECT_TRUE(bar.GetItems()[3].item->forceSelected);
        // Only the current screen's button keeps the mark: home, marked at the start, must have
        // lost it.
        EXPECT_FALSE(bar.GetItems()[0].item->forceSelected);
    }
}

TEST(NavigationBar, TooltipWhileAButtonIsHeldButNotForTheCurrentOne) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    NavBar& bar = menu.GetNavBar();
    const engine::Vec2 daily = MenuScreen::At(bar.GetItems()[2].item, 0.5f, 0.5f);
    // The finger goes down and stays there, since the tooltip belongs to a button that is held.
    screen.screen.headless.touchBegin(90, daily.x, daily.y);
    screen.Frames(3);
    ASSERT_NE(bar.GetTooltip(), nullptr);
    // Landscape: to the left of the bar.
    EXPECT_LT(bar.GetTooltip()->getPositionX(), bar.GetItems()[2].item->getPositionX());
    // Cancelled and not lifted, so the tooltip goes away without the button firing and changing
    // the screen.
    screen.screen.headless.touchCancel(90, daily.x, daily.y);
    screen.Frames(3);
    EXPECT_EQ(bar.GetTooltip(), nullptr);

    // The home screen is still open, so this is the button of the current screen and gets no
    // tooltip.
    const engine::Vec2 home = MenuScreen::At(bar.GetItems()[0].item, 0.5f, 0.5f);
    screen.screen.headless.touchBegin(91, home.x, home.y);
    screen.Frames(3);
    EXPECT_EQ(bar.GetTooltip(), nullptr);
    screen.screen.headless.touchCancel(91, home.x, home.y);
    screen.Frames(2);
}

TEST(NavigationBar, HiddenSwitchOnlyFromTheSecondPressOnSettingsAndOnlyInDebugBuilds) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    engine::JavaHost::instance().clearReceived();
    NavBar& bar = menu.GetNavBar();
    // The count is static and lasts for the whole run, so the test compares with its starting
    // value and does not expect zero.
    const int before = NavBar::GetSwitchPresses();
    const engine::Vec2 settings = MenuScreen::At(bar.GetItems()[3].item, 0.5f, 0.5f);
    screen.Tap(settings);  // opens settings: not counted
    screen.Seconds(0.5f);
    screen.Tap(settings);
    screen.Tap(settings);
    screen.Tap(settings);
#ifdef NDEBUG
    EXPECT_EQ(NavBar::GetSwitchPresses(), before);
    EXPECT_TRUE(engine::JavaHost::instance().received("debug").empty());
#else
    // Four taps, of which the first only opened the settings, leave three that count.
    EXPECT_EQ(NavBar::GetSwitchPresses(), before + 3);
    // The first press of the run on settings does nothing.
    EXPECT_EQ(engine::JavaHost::instance().received("debug").size(), before == 0 ? 2u : 3u);
#endif
}

// ---------------------------------------------------------------------------------------------
// The options menu.

class OptionsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Built directly on layer 0 with the row for the rules, outside the settings screen, so
        // the rows can be tapped without any scrolling.
        menu = Settings::CreateSettingsMenu(0, true);
        screen.screen.headless.scene()->addChild(menu);
        menu->setPosition(LANDSCAPE_W / 2, LANDSCAPE_H / 2);
        screen.Frames(1);
    }
    // For rows that carry a tag. The result is null if the tag is missing or belongs to something
    // else.
    kzUILayoutableMenuItemSprite* Row(int tag) {
        return dynamic_cast<kzUILayoutableMenuItemSprite*>(menu->getChildByTag(tag));
    }
    // For rows without a tag, found by their place in the menu; at() throws when the index is out
    // of range.
    kzUILayoutableMenuItemSprite* RowAt(size_t index) {
        return dynamic_cast<kzUILayoutableMenuItemSprite*>(menu->getChildren().at(index));
    }
    // The fraction runs across the width of the row from 0 at the left to 1 at the right, at half
    // its height.
    void TapRow(kzUILayoutableMenuItemSprite* row, float fx) { screen.Tap(MenuScreen::At(row, fx, 0.5f)); }

    MenuScreen screen{PACKS};
    kzUILayoutableMenu* menu = nullptr;
    // Refers to the save inside screen, so it has to be declared after it: members are initialised
    // in the order they are declared.
    SaveData& save = screen.screen.save;
};

TEST_F(OptionsMenu, VolumesStayWithinTheirBoundsAndTheLabelSaysSo) {
    struct Case {
        int tag;
        int start;
        // Left of the middle lowers the volume by one step, right of it raises it.
        float fx;
        int expected;
        const char* text;
        const char* icon;
    };
    // The rows try both ends of the range: 0 and 10 do not move further outwards, and a step from
    // 1 to 0 also changes the icon to the crossed-out one.
    const Case cases[] = {
        {Settings::TAG_SOUND, 0, 0.2f, 0, "Sound (0/10)", "button_soundoff.png"},
        {Settings::TAG_SOUND, 0, 0.8f, 1, "Sound (1/10)", "button_sound.png"},
        {Settings::TAG_SOUND, 10, 0.8f, 10, "Sound (10/10)", "button_sound.png"},
        {Settings::TAG_SOUND, 1, 0.3f, 0, "Sound (0/10)", "button_soundoff.png"},
        {Settings::TAG_MUSIC, 10, 0.9f, 10, "Music (10/10)", "button_music.png"},
        {Settings::TAG_MUSIC, 1, 0.1f, 0, "Music (0/10)", "button_musicoff.png"},
    };
    for (const Case& c : cases) {
        // A reference into the save, so the start value is written there before the tap and the
        // result is read from the same place.
        int& volume = c.tag == Settings::TAG_SOUND ? save.soundVol : save.musicVol;
        volume = c.start;
        TapRow(Row(c.tag), c.fx);
        EXPECT_EQ(volume, c.expected) << c.text;
        EXPECT_EQ(RowText(Row(c.tag)), c.text);
        EXPECT_EQ(RowIcon(Row(c.tag)), Frame(c.icon)) << c.text;
    }
}

// The volume rows read where the lifting finger was: a tap quicker than a frame, and a tap while
// another finger rests left of the row, both count as taps on the right.
TEST_F(OptionsMenu, AVolumeRowReadsTheFingerThatLifts) {
    auto& headless = screen.screen.headless;
    kzUILayoutableMenuItemSprite* row = Row(Settings::TAG_SOUND);
    const engine::Vec2 outside(1, 1);
    const engine::Vec2 right = MenuScreen::At(row, 0.8f, 0.5f);

    save.soundVol = 5;
    // Both events arrive with no frame in between, so a row that looked at the finger only once
    // per frame would never have seen it.
    headless.touchBegin(41, right.x, right.y);
    headless.touchEnd(41, right.x, right.y);
    screen.Frames(2);
    EXPECT_EQ(save.soundVol, 6) << "a quick tap on the right half";

    // The resting finger is the first one down and is left of the row. Reading it in place of the
    // lifting finger would lower the volume to 5 and not raise it to 7.
    headless.touchBegin(42, outside.x, outside.y);
    screen.Frames(2);
    headless.touchBegin(43, right.x, right.y);
    screen.Frames(1);
    headless.touchEnd(43, right.x, right.y);
    screen.Frames(1);
    headless.touchEnd(42, outside.x, outside.y);
    screen.Frames(2);
    EXPECT_EQ(save.soundVol, 7) << "a tap on the right half beside a finger left of the row";
}

TEST_F(OptionsMenu, GraphicsToggleAndADamagedValueComesBackToFull) {
    save.gamePlayData.graphicsOption = 0;
    TapRow(Row(Settings::TAG_GRAPHICS), 0.5f);
    EXPECT_EQ(save.gamePlayData.graphicsOption, 1);
    EXPECT_EQ(RowText(Row(Settings::TAG_GRAPHICS)), "Graphics: No animations");
    TapRow(Row(Settings::TAG_GRAPHICS), 0.5f);
    EXPECT_EQ(save.gamePlayData.graphicsOption, 0);
    EXPECT_EQ(RowText(Row(Settings::TAG_GRAPHICS)), "Graphics: Full");
    // Values that the row's own toggle does not use all lead to 0 with one tap, the full setting,
    // and not to the next number.
    for (const int stored : {2, 7, -4}) {
        save.gamePlayData.graphicsOption = stored;
        TapRow(Row(Settings::TAG_GRAPHICS), 0.5f);
        EXPECT_EQ(save.gamePlayData.graphicsOption, 0) << stored;
    }
    // Numbers without a text of their own, below or above the range, fall back to the full
    // setting, while 3 still has its own text.
    EXPECT_EQ(Settings::GraphicsOptionTextId(-1), "graphics_full");
    EXPECT_EQ(Settings::GraphicsOptionTextId(3), "graphics_classic");
    EXPECT_EQ(Settings::GraphicsOptionTextId(99), "graphics_full");
}

TEST_F(OptionsMenu, ContrastAndUnitsFlip) {
    save.gamePlayData.highContrast = false;
    TapRow(Row(Settings::TAG_CONTRAST), 0.5f);
    EXPECT_TRUE(save.gamePlayData.highContrast);
    // The row's text is checked along with the saved value, because the tap has to refresh the row
    // as well.
    EXPECT_NE(RowText(Row(Settings::TAG_CONTRAST)).find("High"), std::string::npos);
    TapRow(Row(Settings::TAG_CONTRAST), 0.5f);
    EXPECT_FALSE(save.gamePlayData.highContrast);
    save.gamePlayData.imperial = false;
    TapRow(Row(Settings::TAG_METRIC), 0.5f);
    EXPECT_TRUE(save.gamePlayData.imperial);
    EXPECT_NE(RowText(Row(Settings::TAG_METRIC)).find("Imperial"), std::string::npos);
}

TEST_F(OptionsMenu, HowToPlayRowOpensTheRulesPages) {
    // The row has no tag and is counted from the end, sixth from last; adding or removing a row
    // behind it means changing this number.
    const size_t howToPlayRow = menu->getChildren().size() - 6;
    TapRow(RowAt(howToPlayRow), 0.5f);
    kzUIPopup* popup = kzUIPopup::FindOpenedPopupByName("howtoplay");
    ASSERT_NE(popup, nullptr);
    // The pages hang under the popup's additional node and not directly in the popup.
    engine::Node* pages = popup->params.additionalNode;
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getName(), "htp");
    ASSERT_FALSE(pages->getChildren().empty());
    // Each page must be fully opaque and at x 0 from the start, so none is left faded out or
    // shifted to the side.
    for (engine::Node* page : pages->getChildren()) {
        EXPECT_EQ(page->getOpacity(), 255);
        EXPECT_EQ(page->getPositionX(), 0.0f);
    }
}

TEST_F(OptionsMenu, LanguageRowOpensTheSelection) {
    // Counted from the end like the row for the rules, which comes directly before it.
    const size_t languageRow = menu->getChildren().size() - 5;
    TapRow(RowAt(languageRow), 0.5f);
    EXPECT_NE(kzUIPopup::FindOpenedPopupByName(LanguageSelection::POPUP_NAME), nullptr);
}

// The menus' notices and pages close with the back key as with their own button.
TEST(MenuPopups, TheBackKeyClosesThem) {
    MenuScreen screen{PACKS};
    screen.Open();
    struct Case {
        const char* name;
        // Wrapped in a function so that each popup is made and opened only when its turn in the
        // loop comes.
        std::function<void()> open;
    };
    const Case cases[] = {
        {LevelCounterNode::POPUP_NAME, [] { LevelCounterNode::Popup()->Open(); }},
        {"howtoplay", [] { Settings::HowToPlayPopup()->Open(); }},
        {LanguageSelection::CHANGED_POPUP_NAME, [] { LanguageSelection::_LanguageSelected(LANG_FRENCH); }},
    };
    for (const Case& c : cases) {
        c.open();
        screen.Frames(2);
        ASSERT_NE(kzUIPopup::FindOpenedPopupByName(c.name), nullptr) << c.name;
        // Sent to the interface with the back sound, as the key does it, and it has to be reported
        // as handled.
        EXPECT_TRUE(screen.screen.ui.UICallback("kzgame:back", BACK)) << c.name;
        screen.Frames(2);
        EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(c.name), nullptr) << c.name;
        // The popup is no longer listed as open, but its closing still takes this long; waiting
        // keeps it out of the way of the next one.
        screen.Seconds(kzUIPopup::CLOSE_TIME);
    }
}

TEST(OptionsMenuRows, TheInGameVariantHasNoHowToPlay) {
    MenuScreen screen{PACKS};
    // Neither menu is added to a scene, so the RefPtr is what keeps it alive for the checks.
    engine::RefPtr<kzUILayoutableMenu> withRow(Settings::CreateSettingsMenu(0, true));
    engine::RefPtr<kzUILayoutableMenu> without(Settings::CreateSettingsMenu(3, false));
    EXPECT_EQ(withRow->getChildren().size(), without->getChildren().size() + 1);
    // The first argument becomes the menu's layer, which an in-game menu needs in order to work
    // above the play screen.
    EXPECT_EQ(without->layer, 3);
}

TEST(SettingsMessages, LinksAnswerAndStrangersDoNot) {
    MenuScreen screen{PACKS};
    for (const char* message : {"twitter", "discord", "instagram", "facebook", "mail", "web"}) {
        EXPECT_TRUE(Settings::UICallback(message)) << message;
    }
    // The prefix is known but the name behind it is not, so the message is left unanswered like a
    // foreign one.
    EXPECT_FALSE(Settings::UICallback("moregames:nope"));
    EXPECT_FALSE(Settings::UICallback("unknown"));
}

TEST(SettingsMessages, ALinkLiftedAfterAScrollOpensNothing) {
    MenuScreen screen{PACKS};
    GMMainMenu& menu = screen.Open();
    // Set by hand to stand for a list that is still being dragged.
    menu.GetSwipe().state = active;
    testsupport::LogCapture log;
    // The same message is refused when no swipe runs. Here it is answered with true, so the lift
    // is swallowed before its content is looked at.
    EXPECT_TRUE(Settings::UICallback("moregames:nope"));
    EXPECT_TRUE(Settings::UICallback("web"));
    // The address opener logs every address it is given.
    EXPECT_FALSE(log.contains(kzGenerics::WebURL));
    // With the swipe off again the usual answer returns, which shows that the state alone made the
    // difference.
    menu.GetSwipe().state = off;
    EXPECT_FALSE(Settings::UICallback("moregames:nope"));
}

TEST(SettingsCredits, EndWithTheAdsGroupAndNoLineBreak) {
    MenuScreen screen{PACKS};
    const std::string text = Settings::CreditsText();
    EXPECT_NE(text.find("and release\nA0"), std::string::npos) << text;
    // The last character is the zero of the group named above, so no line break follows it.
    EXPECT_EQ(text.back(), '0');
}

TEST(SettingsScreen, TwoColumnsInLandscapeOneInPortrait) {
    for (const bool landscape : {true, false}) {
        MenuScreen screen(PACKS, landscape ? 1200 : 600, landscape ? 600 : 1000);
        engine::RefPtr<Settings> settings(Settings::create());
        ASSERT_NE(settings.get(), nullptr);
        // In landscape the children are two columns that hold the boxes; in portrait the four
        // boxes are counted directly.
        EXPECT_EQ(settings->getChildren().size(), landscape ? 2u : 4u);
        EXPECT_GT(settings->GetUnit(), 0.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Language selection.

TEST(LanguageChoice, ColumnsPerOrientation) {
    for (const bool landscape : {true, false}) {
        MenuScreen screen(PACKS, landscape ? 800 : 600, landscape ? 600 : 900);
        engine::RefPtr<kzUILayoutableNode> node(kzUILayoutableNode::create("inner"));
        // Fills a bare node, so the columns can be counted without opening the popup.
        LanguageSelection::_FillAdditionalNode(node.get(), 1);
        // Portrait has two columns of eight buttons. Landscape spreads them over three shorter
        // ones, the first with six and the second with five.
        ASSERT_EQ(node->getChildren().size(), landscape ? 3u : 2u);
        EXPECT_EQ(node->getChildren()[0]->getChildren().size(), landscape ? 6u : 8u);
        EXPECT_EQ(node->getChildren()[1]->getChildren().size(), landscape ? 5u : 8u);
        // The language in use is drawn pressed: English is the first button.
        auto* english = dynamic_cast<kzMenuItemSprite*>(node->getChildren()[0]->getChildren()[0]);
        ASSERT_NE(english, nullptr);
        // The mark comes from the language the game runs in, so exactly this button has to look
        // pressed.
        EXPECT_TRUE(english->forceSelected);
    }
}

TEST(LanguageChoice, TheSameLanguageIsNothingAnotherIsSavedAndAsksForARestart) {
    MenuScreen screen{PACKS};
    SaveData& save = screen.screen.save;
    save.language = LANG_ENGLISH;
    // Choosing the language already saved opens no notice, as there is nothing to restart for.
    LanguageSelection::_LanguageSelected(LANG_ENGLISH);
    screen.Frames(2);
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(LanguageSelection::CHANGED_POPUP_NAME), nullptr);

    LanguageSelection::_LanguageSelected(LANG_FRENCH);
    screen.Frames(2);
    // The choice is written to the save at once, before the player has answered the notice.
    EXPECT_EQ(save.language, LANG_FRENCH);
    EXPECT_NE(kzUIPopup::FindOpenedPopupByName(LanguageSelection::CHANGED_POPUP_NAME), nullptr);
    // The running game keeps its language until the next start.
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_ENGLISH);
    // The button of the notice is answered here; another message, even one that starts alike, is
    // not.
    EXPECT_TRUE(LanguageSelection::UICallback("language_selection:ok"));
    EXPECT_FALSE(LanguageSelection::UICallback("language_other"));
}

}  // namespace

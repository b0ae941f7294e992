/*
 * Sends a running game screen the text messages that its buttons and the back key produce, then
 * checks the board, game state, popups, statistics, saves and analytics events that follow. Apart
 * from one test of the static entry points, the tests share a fixture: Start opens a level,
 * SetBoard puts a position on it, Send delivers a message, and Frames or Seconds pass the game
 * time that popups and state changes need. Leaving the game is seen through the static
 * GMMainMenu::_entry_screen, which outlives a test and so has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/host/GameAnalyticsHost.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/play/Tutorial.h"
#include "game/menu/Settings.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayScreen;

// Both levels have the same solution, so SOLVED finishes either one, and level 1 is the last of
// the pack.
const char* const PACKS =
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";
const char* const SOLVED = "*X.. .*X. ..*X X..*";
// One mark that agrees with the solution: a position in play that differs from both the empty and
// the solved board.
const char* const STARTED = "*??? ???? ???? ????";
const char* const EMPTY = "???? ???? ???? ????";

class PlayMessages : public ::testing::Test {
protected:
    // The entry screen is static, so a value left by one test would reach the next; the test that
    // expects SCREEN_NONE after a back key depends on this reset.
    void TearDown() override { GMMainMenu::_entry_screen = GMMainMenu::SCREEN_NONE; }

    // Solves the board and waits for the end-of-level screen's state.
    void Complete() {
        // The solved board passes through two states: GS_LEVEL_COMPLETE while the animation runs,
        // then GS_EOL_SCREEN. The half second on top of TOTAL_LENGTH gives the change of state
        // room. A failed ASSERT leaves only this helper, not the test that called it.
        screen.SetBoard(SOLVED);
        screen.Seconds(0.6f);
        ASSERT_EQ(screen.Game().GetState(), GMGame::GS_LEVEL_COMPLETE);
        screen.Seconds(EOLAnim::TOTAL_LENGTH + 0.5f);
        ASSERT_EQ(screen.Game().GetState(), GMGame::GS_EOL_SCREEN);
    }

    PlayScreen screen{PACKS};
};

// Each load must overwrite the statics set by the one before. Being in pack A is not enough for
// the tutorial, as its level 5 shows, and "AB" shows that the id is compared whole and not by its
// first letter.
TEST(PlayEntryPoints, LevelAndTutorial) {
    GMGame::LoadGameWithLevel("C", 3);
    EXPECT_EQ(GMGame::_s_pack_id, "C");
    EXPECT_EQ(GMGame::_s_level_id, 3);
    EXPECT_FALSE(GMGame::IsTutorial());
    GMGame::LoadTutorial();
    EXPECT_EQ(GMGame::_s_pack_id, "A");
    EXPECT_EQ(GMGame::_s_level_id, 0);
    EXPECT_TRUE(GMGame::IsTutorial());
    GMGame::LoadGameWithLevel("A", 5);
    EXPECT_FALSE(GMGame::IsTutorial());
    GMGame::LoadGameWithLevel("AB", 0);
    EXPECT_FALSE(GMGame::IsTutorial()) << "only the pack called A holds the tutorial";
}

TEST_F(PlayMessages, WhatIsHandled) {
    // The result tells whether the message is known, not whether it changed anything: "undo" is
    // handled on a fresh board too. A known prefix is not enough, since "rateus:later" is handled
    // and "rateus:maybe" is not.
    screen.Start("B", 0);
    struct Case {
        const char* message;
        bool handled;
    };
    const Case cases[] = {
        {"zoom:anything", false}, {"rateus:later", true}, {"rateus:maybe", false}, {"nothing_known", false}, {"share", true},
        {"retry:no", true},       {"undo", true},          {"hint", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen.Game().UICallback(c.message), c.handled) << c.message;
    }
}

TEST_F(PlayMessages, EachMessageSendsItsUIEvent) {
    kzAnalytics analytics;
    analytics.Install();
    screen.Start("B", 0);
    screen.SetBoard(STARTED);
    struct Case {
        const char* message;
        std::vector<std::string> events;  // design ids of the UI events, in order
    };
    // The cases run in this order on one game and build on each other. The first load finds no
    // checkpoint and sends nothing; the same message sends its event once the save between them
    // has run. "retry:yes" comes last because it restarts the level.
    const Case cases[] = {
        {"submenu", {"ui:submenu"}},
        {"submenu:resume", {}},
        {"submenu:load_level_state", {}},  // an empty checkpoint: nothing done, nothing sent
        {"submenu:save_level_state", {"ui:save_level_state"}},
        {"submenu:load_level_state", {"ui:load_level_state"}},
        {"submenu:retry", {"ui:retry:ask"}},
        {"retry:no", {"ui:retry:no"}},
        {"undo", {"ui:undo"}},
        {"hint", {"ui:hint"}},
        {"share", {"ui:share"}},
        {"zoom:in", {}},
        {"retry:yes", {"ui:retry:yes"}},
    };
    for (const Case& c : cases) {
        // Drops the events of the level start and of earlier cases, so the list below holds what
        // this one message sent.
        engine::GameAnalyticsHost::instance().clear();
        screen.Send(c.message);
        std::vector<std::string> ids;
        for (const auto& event : engine::GameAnalyticsHost::instance().state().designEvents) {
            // With position 0, rfind can match only at the start, so this is a prefix test; design
            // events of other kinds are left out of the comparison.
            if (event.id.rfind("ui:", 0) == 0) {
                ids.push_back(event.id);
            }
        }
        EXPECT_EQ(ids, c.events) << c.message;
    }
}

TEST_F(PlayMessages, TheSubmenuOpensClosesAndPressesItsButton) {
    GMGame& game = screen.Start("B", 0);
    InGameMenu& menu = game.GetInGameMenu();
    // One message both opens and closes the submenu. The frames after it let the popup and the
    // button catch up before they are looked at.
    ASSERT_TRUE(screen.Send("submenu"));
    screen.Frames(2);
    EXPECT_TRUE(menu.IsSubMenuOpen());
    ASSERT_NE(kzUIPopup::FindOpenedPopupByName("igm"), nullptr);
    EXPECT_TRUE(menu.GetMenuButton()->forceSelected);
    ASSERT_TRUE(screen.Send("submenu"));
    screen.Frames(2);
    EXPECT_FALSE(menu.IsSubMenuOpen());
    EXPECT_FALSE(menu.GetMenuButton()->forceSelected);
    ASSERT_TRUE(screen.Send("submenu"));
    ASSERT_TRUE(screen.Send("submenu:resume"));
    EXPECT_FALSE(menu.IsSubMenuOpen());
}

TEST_F(PlayMessages, RetryAsksThenRestartsAndKeepsTheCheckpoint) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(STARTED);
    // The checkpoint gets one mark and the board then gets two, so the load at the end can be told
    // apart from both the cleared board and the one that was given up.
    ASSERT_TRUE(screen.Send("submenu:save_level_state"));
    screen.SetBoard("*X?? ???? ???? ????");
    ASSERT_TRUE(screen.Send("undo"));
    ASSERT_TRUE(screen.Send("submenu"));
    ASSERT_TRUE(screen.Send("submenu:retry"));
    screen.Frames(2);
    EXPECT_NE(kzUIPopup::FindOpenedPopupByName("retry"), nullptr);
    EXPECT_EQ(screen.Board(), "*X?? ???? ???? ????") << "only asked";
    ASSERT_TRUE(screen.Send("retry:yes"));
    EXPECT_EQ(screen.Board(), EMPTY);
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen());
    // Read before more frames are run, because the level's time counts on once play resumes.
    EXPECT_EQ(game.GetStats().undos, 0);
    EXPECT_EQ(game.GetStats().time, 0.0f);
    screen.Frames(3);
    EXPECT_EQ(game.GetState(), GMGame::GS_PLAYING);
    ASSERT_TRUE(screen.Send("submenu:load_level_state"));
    EXPECT_EQ(screen.Board(), STARTED) << "the checkpoint survives the restart";
}

TEST_F(PlayMessages, AnEmptyCheckpointRestoresNothing) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(STARTED);
    ASSERT_TRUE(screen.Send("submenu"));
    // The message is still reported as handled; the missing effect shows in the board and in the
    // submenu, which did not close.
    ASSERT_TRUE(screen.Send("submenu:load_level_state"));
    EXPECT_EQ(screen.Board(), STARTED);
    EXPECT_TRUE(game.GetInGameMenu().IsSubMenuOpen()) << "nothing was done, the submenu stays";
}

TEST_F(PlayMessages, UndoAndHintAreCounted) {
    GMGame& game = screen.Start("B", 0);
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(game.GetStats().undos, 0) << "nothing to undo";
    // A mark placed through the bar and a tap is a real move, so the next undo has a step to take
    // back and is counted.
    game.GetInput().GetBar()->Press(CT_LIGHT);
    screen.Tap(0, 0);
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(game.GetStats().undos, 1);
    // The solution's first row is *X.., so the second * is wrong and the hint has something to
    // show.
    screen.SetBoard("*?*? ???? ???? ????");
    ASSERT_TRUE(screen.Send("hint"));
    EXPECT_EQ(game.GetStats().hints, 1);
    ASSERT_TRUE(screen.Send("hint"));
    EXPECT_EQ(game.GetStats().hints, 1) << "the second press takes the hint away";
}

TEST_F(PlayMessages, TheBackKeyWhilePlaying) {
    GMGame& game = screen.Start("B", 0);
    ASSERT_TRUE(screen.Send("kzgame:back"));
    EXPECT_TRUE(game.GetInGameMenu().IsSubMenuOpen());
    screen.Frames(2);
    ASSERT_TRUE(screen.Send("kzgame:back")) << "the submenu closes with the back key";
    screen.Frames(2);
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen());
}

// The back key answers the retry question "no" and leaves the submenu under it open; a second
// press closes the submenu.
TEST_F(PlayMessages, TheBackKeyAnswersTheRetryQuestionOverTheSubmenu) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(STARTED);
    const std::string board = screen.Board();
    ASSERT_TRUE(screen.Send("submenu"));
    ASSERT_TRUE(screen.Send("submenu:retry"));
    screen.Frames(2);
    EXPECT_TRUE(screen.Send("kzgame:back"));
    screen.Frames(2);
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName("retry"), nullptr);
    EXPECT_TRUE(game.GetInGameMenu().IsSubMenuOpen()) << "not closed under the question";
    EXPECT_EQ(screen.Board(), board);
    EXPECT_TRUE(screen.Send("kzgame:back"));
    screen.Frames(2);
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen());
}

// Every popup of the play screen that its own button or a tap outside closes also closes with
// the back key, and the key goes no further: the submenu does not open behind it.
TEST_F(PlayMessages, TheBackKeyClosesEveryPopupThatCanBeClosed) {
    GMGame& game = screen.Start("B", 0);
    struct Case {
        const char* name;
        // Each popup is opened in its own way. The retry question is asked without opening the
        // submenu first, so the check that the submenu is closed holds for it as well.
        std::function<void()> open;
    };
    const Case cases[] = {
        {"howtoplay", [] { Settings::HowToPlayPopup()->Open(); }},
        {"retry", [this] { screen.Send("submenu:retry"); }},
        {Tutorial::INVALID_POPUP_NAME, [] { Tutorial::TapInvalidPopup("Not this one.")->Open(); }},
        {Hint::POPUP_NAME,
         [this, &game] {
             // The solution has * in this cell, so the X is a mistake the hint can point at.
             screen.SetBoard("X??? ???? ???? ????");
             game.GetHint().Show(true, HINT_TUTORIAL_1, nullptr);
         }},
    };
    for (const Case& c : cases) {
        c.open();
        screen.Frames(2);
        ASSERT_NE(kzUIPopup::FindOpenedPopupByName(c.name), nullptr) << c.name;
        EXPECT_TRUE(screen.Send("kzgame:back")) << c.name;
        screen.Frames(2);
        EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(c.name), nullptr) << c.name;
        EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen()) << c.name;
        // A closing popup no longer counts as open, but its animation may still run; waiting it
        // out keeps one case from overlapping the next.
        screen.Seconds(kzUIPopup::CLOSE_TIME);
    }
}

TEST_F(PlayMessages, LeavingSavesTheBoardInPlay) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(STARTED);
    ASSERT_TRUE(screen.Send("submenu:back_to_menu"));
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_LEVELS);
    EXPECT_TRUE(screen.save.HasLevelSave(game.GetPack(), 0));
}

TEST_F(PlayMessages, AFinishedLevelIgnoresBoardMessages) {
    GMGame& game = screen.Start("B", 0);
    // Taken while the level is still in play, so that the load message in the list has a
    // checkpoint it must refuse.
    ASSERT_TRUE(screen.Send("submenu:save_level_state"));
    Complete();
    // Ignored still means handled, so each Send returns true. The messages share one game, so a
    // change made by one would also show in the checks of those after it.
    for (const char* message : {"undo", "retry:yes", "submenu:load_level_state", "hint", "submenu:save_level_state"}) {
        EXPECT_TRUE(screen.Send(message)) << message;
        EXPECT_EQ(game.GetState(), GMGame::GS_EOL_SCREEN) << message;
        EXPECT_EQ(screen.Board(), SOLVED) << message;
    }
    EXPECT_TRUE(screen.save.GetPackSave(game.GetPack())->IsLevelCompleted(0));
}

TEST_F(PlayMessages, TheBackKeyOnTheEndOfLevelScreenGoesToTheLevels) {
    GMGame& game = screen.Start("B", 0);
    Complete();
    ASSERT_TRUE(screen.Send("kzgame:back"));
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen()) << "no submenu over a finished level";
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_LEVELS);
    EXPECT_FALSE(screen.save.HasLevelSave(game.GetPack(), 0)) << "nothing in play is saved";
}

TEST_F(PlayMessages, TheBackKeyDuringTheEndOfLevelAnimationIsIgnored) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(SOLVED);
    // Long enough to reach the animation but not the end-of-level screen, where the same key would
    // leave for the levels.
    screen.Seconds(0.6f);
    ASSERT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
    EXPECT_TRUE(screen.Send("kzgame:back"));
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen());
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_NONE);
}

TEST_F(PlayMessages, ContinuingPlaysTheNextLevelThenShowsThePacks) {
    GMGame& game = screen.Start("B", 0);
    Complete();
    game.GoToNextLevel();
    // Lets the transition finish; the new level must then be in play with nothing carried over
    // from the solved board.
    screen.Seconds(3.5f);
    EXPECT_EQ(GMGame::_s_level_id, 1);
    EXPECT_EQ(game.GetState(), GMGame::GS_PLAYING);
    EXPECT_EQ(screen.Board(), EMPTY);
    Complete();
    game.GoToNextLevel();
    EXPECT_EQ(GMMainMenu::_entry_screen, GMMainMenu::SCREEN_PACKS) << "after the pack's last level";
}

}  // namespace

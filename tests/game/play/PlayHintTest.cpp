/*
 * Drives the hint, show-errors and idle suggestion of a running play screen and checks what the
 * player sees of each. A test sets the board from text, sends a command or presses a button, lets
 * frames run, then reads the instructions, highlights, button state and the top section's current
 * entry. The features compete for that section, so several tests check that one gives way to
 * another or to a board change. Expected texts are built from text ids with Hint::LocReplace, not
 * written out.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Highlighter.h"
#include "game/play/Hint.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/play/Instructions.h"
#include "game/play/ShowErrors.h"
#include "game/play/ShowErrorsNode.h"
#include "game/play/TutorialHintShowErrors.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

// The first level of the game's pack "B":
//   ...X*
//   *8X0.
//   X.*8.
//   2*5.X
//   .X.*.
class PlayHint : public ::testing::Test {
protected:
    void SetUp() override { screen.Start("B", 0); }

    // A box that does not exist or is not a kzLabel reads as an empty string, so the failure shows
    // up as a text mismatch and not as a crash.
    std::string BoxText(Instructions& box, size_t i = 0) {
        if (box.GetNodes().size() <= i) {
            return "";
        }
        auto* label = dynamic_cast<kzLabel*>(box.GetNodes()[i]);
        return label != nullptr ? label->getString() : "";
    }
    static std::string Text(const char* id, CType type = CT_NONE, bool isRow = false) {
        return Hint::LocReplace(kzLoc::GetText(id), type, isRow);
    }

    // Built with its packs before SetUp runs, which needs pack "B" to start the level.
    PlayScreen screen{PlayScreen::GameClassicPacks()};
};

// One board and the hint it must bring up. With a null text the wording is left open, and
// highlights is not read either.
struct HintDisplayCase {
    const char* name;
    const char* board;
    size_t highlights;
    const char* text;
    CType type;
    bool isRow;
};

// The boards also fix which hint wins. In the second, both lights are on cells the level leaves
// empty, yet the row error is shown, not the cell error. In the third, the X and the light beside
// the planet are both wrong, yet the planet is what the hint speaks of. The last has nothing
// painted, so only a deduction is left.
const HintDisplayCase DISPLAYS[] = {
    {"a wrong cell", "*??X? ?8?0? ???8? 2?5?? ?????", 1, "hint_cellerror", CT_NONE, false},
    {"a row with two lights", "*?*?? ?8?0? ???8? 2?5?? ?????", 1, "hint_rcerror", CT_LIGHT, true},
    {"a badly lit planet", "????? X8*0? ???8? 2?5?? ?????", 2, "hint_badlylitplanet_should", CT_NONE, true},
    {"the next deduction", "????? ?8?0? ???8? 2?5?? ?????", 0, nullptr, CT_NONE, false},
};

TEST_F(PlayHint, EachKindOfHintIsShownOnTheBoardWithItsText) {
    GMGame& game = screen.Game();
    for (const HintDisplayCase& c : DISPLAYS) {
        SCOPED_TRACE(c.name);
        screen.SetBoard(c.board);
        ASSERT_TRUE(screen.Send("hint"));
        screen.Frames(2);
        Hint& hint = game.GetHint();
        EXPECT_TRUE(hint.IsDisplayed());
        EXPECT_EQ(game.GetTopSection().GetCurrent().first, "hint");
        EXPECT_TRUE(game.GetInGameMenu().GetHintButton()->forceSelected) << "the button stays pressed";
        if (c.text != nullptr) {
            EXPECT_EQ(hint.GetHighlighter().GetSprites().size(), c.highlights);
            EXPECT_EQ(BoxText(hint.GetInstructions()), Text(c.text, c.type, c.isRow));
        } else {
            // Any deduction will do here, as long as it highlights something and says something.
            EXPECT_FALSE(hint.GetHighlighter().GetSprites().empty());
            EXPECT_FALSE(BoxText(hint.GetInstructions()).empty());
        }
        // The same command switches the hint off, so each case ends with none shown and the next
        // one's first press opens it.
        ASSERT_TRUE(screen.Send("hint"));
        EXPECT_FALSE(hint.IsDisplayed()) << "a second press takes it away";
        EXPECT_TRUE(hint.GetHighlighter().GetSprites().empty());
        EXPECT_FALSE(game.GetInGameMenu().GetHintButton()->forceSelected);
    }
}

TEST_F(PlayHint, ATutorialHintOpensAPopupAndCallsBackWhenClosed) {
    GMGame& game = screen.Game();
    screen.SetBoard("*??X? ?8?0? ???8? 2?5?? ?????");
    int closed = 0;
    // The callback counts its calls, so being called twice on one close would show as 2. It holds
    // closed by reference, which must therefore outlive the popup.
    ASSERT_TRUE(game.GetHint().Show(true, HINT_TUTORIAL_2, [&closed] { ++closed; }));
    screen.Frames(2);
    kzUIPopup* popup = kzUIPopup::FindOpenedPopupByName("hint");
    ASSERT_NE(popup, nullptr);
    // The two texts are joined by a line break first and the tags replaced in the whole, giving
    // one string for the popup.
    const std::string both = std::string(kzLoc::GetText("tuto3.2")) + "\n" + kzLoc::GetText("tuto3.3");
    EXPECT_EQ(popup->params.text, Hint::LocReplace(both, CT_NONE, false));
    EXPECT_TRUE(game.GetHint().GetInstructions().GetNodes().empty()) << "nothing stale in the strip";
    // No frame runs between the close and the checks: the callback, the displayed state and the
    // sprites must all be settled when Close returns.
    popup->Close(false);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.GetHint().IsDisplayed());
    EXPECT_TRUE(game.GetHint().GetHighlighter().GetSprites().empty());
}

TEST_F(PlayHint, ABoardChangeTakesTheHintAway) {
    GMGame& game = screen.Game();
    screen.SetBoard("*?*?? ?8?0? ???8? 2?5?? ?????");
    ASSERT_TRUE(screen.Send("hint"));
    ASSERT_TRUE(game.GetHint().IsDisplayed());
    // Cell (4, 4) is undecided on this board, so the tap with a block does change it.
    game.GetInput().GetBar()->Press(CT_BLOCK);
    screen.Tap(4, 4);
    EXPECT_FALSE(game.GetHint().IsDisplayed());
    screen.Frames(2);
    EXPECT_EQ(game.GetTopSection().GetCurrent().first, "level_number");
}

TEST_F(PlayHint, AHintAboutAMarkShowsThatKindOfMarks) {
    GMGame& game = screen.Game();
    // Both kinds of marks are hidden first, so a kind found showing afterwards was brought back by
    // the steps below.
    game.GetGrid()->SetRemoveIndicators(CT_NOT_LIGHT, true);
    game.GetGrid()->SetRemoveIndicators(CT_NOT_BLOCK, true);
    screen.SetBoard("????? ?8?0? ???8? 2?5?? ?????");
    // With the empty mark selected, the bar can point at any other type.
    game.GetInput().GetBar()->Press(CT_EMPTY);
    ASSERT_TRUE(screen.Send("hint"));
    const CType pointed = game.GetInput().highlightedType;
    // The deduction may point at a light or a block, which has no marks to bring back, so these
    // checks apply to marks alone. The last check holds in either case.
    if (pointed == CT_NOT_LIGHT || pointed == CT_NOT_BLOCK) {
        EXPECT_FALSE(game.GetGrid()->GetRemoveIndicators(pointed));
        EXPECT_EQ(game.GetInput().GetBar()->GetHighlightedType(), pointed);
    }
    EXPECT_NE(pointed, CT_NONE) << "the deduction points the bar at the type to set";
}

TEST_F(PlayHint, ShowErrorsSaysWhetherTheBoardIsWrong) {
    GMGame& game = screen.Game();
    ShowErrors& errors = game.GetShowErrors();
    kzUILayoutableMenuItemSprite* button = game.GetInGameMenu().GetShowErrorsNode()->GetButton();
    // The level has a light at (4, 0), so the X there is an error. The second board, with X at (3,
    // 0) and the light at (4, 0), agrees with the level and gets the other text.
    screen.SetBoard("????X ?8?0? ???8? 2?5?? ?????");
    button->activate();
    screen.Frames(2);
    EXPECT_TRUE(errors.IsOn());
    EXPECT_TRUE(button->forceSelected);
    EXPECT_EQ(game.GetStats().showErrors, 1);
    EXPECT_EQ(BoxText(errors.GetInstructions()), Text("showerrors_nok"));
    // On a wrong board a second box follows the verdict and points the player to the hint.
    EXPECT_EQ(BoxText(errors.GetInstructions(), 1), Text("tutohint", CT_LIGHT));
    EXPECT_EQ(game.GetTopSection().GetCurrent().first, "show_errors");
    button->activate();
    EXPECT_FALSE(errors.IsOn());
    EXPECT_EQ(game.GetStats().showErrors, 1) << "switching off is no use";

    screen.SetBoard("???X* ?8?0? ???8? 2?5?? ?????");
    button->activate();
    EXPECT_EQ(BoxText(errors.GetInstructions()), Text("showerrors_ok"));
    ASSERT_TRUE(screen.Send("hint"));
    screen.Frames(2);
    EXPECT_FALSE(errors.IsOn()) << "the hint takes the strip and ends show-errors";
    EXPECT_FALSE(button->forceSelected);

    // The type is chosen before show-errors goes on, so that the tap alone can be what ends it.
    game.GetInput().GetBar()->Press(CT_LIGHT);
    button->activate();
    ASSERT_TRUE(errors.IsOn());
    screen.Tap(0, 0);
    EXPECT_FALSE(errors.IsOn()) << "any board change ends it";
}

TEST_F(PlayHint, AFullWrongBoardShowsItsErrorsWithoutCountingAUse) {
    GMGame& game = screen.Game();
    // Every row has one light and one block, as in the level, but the blocks of the first three
    // rows are in the wrong columns. The cells left at '?' do not stop the board from counting as
    // full.
    screen.SetBoard("X???* *8?0X ?X*8? 2*5?X ?X?*?");
    // The extra 0.2 s takes the clock clearly past the delay, so frame rounding cannot leave it
    // short.
    screen.Seconds(GMGame::EOL_SHOW_ERRORS_DELAY + 0.2f);
    EXPECT_TRUE(game.GetShowErrors().IsOn());
    EXPECT_EQ(game.GetStats().showErrors, 0);
}

TEST_F(PlayHint, TheSuggestionComesAfterTenIdleSeconds) {
    GMGame& game = screen.Game();
    TutorialHintShowErrors& suggestion = game.GetTutorialHintShowErrors();
    screen.Seconds(9.9f - 3.5f);
    game.GetInput().GetBar()->Press(CT_BLOCK);
    screen.Tap(4, 4);
    // About 6.4 s passed before the tap. If the tap had not restarted the wait, the limit would be
    // long gone by now. The 0.3 s that follow bring the new wait to 10.2 s, just over ten.
    screen.Seconds(9.9f);
    EXPECT_FALSE(suggestion.WantsToBeDisplayed()) << "a change at 9.9 s restarts the wait";
    screen.Seconds(0.3f);
    EXPECT_TRUE(suggestion.SuggestsHint());
    EXPECT_TRUE(suggestion.SuggestsShowErrors());
    screen.Frames(2);
    EXPECT_EQ(game.GetTopSection().GetCurrent().first, "tutorial_hse");
    ASSERT_EQ(suggestion.GetInstructions().GetNodes().size(), 2u);
    EXPECT_EQ(BoxText(suggestion.GetInstructions()), Text("tutoshowerrors", CT_LIGHT));
    EXPECT_EQ(BoxText(suggestion.GetInstructions(), 1), Text("tutohint", CT_LIGHT));

    screen.SetBoard("*?*?? ?8?0? ???8? 2?5?? ?????");
    // Long enough for the suggestion to be due even if the new board restarted the wait.
    screen.Seconds(10.2f);
    ASSERT_TRUE(screen.Send("hint"));
    screen.Frames(1);
    EXPECT_FALSE(suggestion.SuggestsHint()) << "a hint used in this level ends the hint suggestion";
    EXPECT_TRUE(suggestion.SuggestsShowErrors());
}

TEST_F(PlayHint, PlayersWhoUsedHintsBeforeAreNotTold) {
    // SetUp has already started the level, so this count takes effect only if it is read during
    // play. It silences the hint half of the suggestion and leaves the show-errors half.
    screen.save.gamePlayData.nbHintsUsed = 3;
    screen.Seconds(11);
    EXPECT_FALSE(screen.Game().GetTutorialHintShowErrors().SuggestsHint());
    EXPECT_TRUE(screen.Game().GetTutorialHintShowErrors().SuggestsShowErrors());
}

TEST_F(PlayHint, LocReplaceFillsTheTags) {
    EXPECT_EQ(Hint::LocReplace("<iconindicator>", CT_LIGHT, true), kzLoc::HexCodePointToUTF8(0x20C6));
    EXPECT_EQ(Hint::LocReplace("<iconindicator>", CT_BLOCK, true), kzLoc::HexCodePointToUTF8(0x20C5));
    // The type is the same in both lines; the row flag alone picks the text.
    EXPECT_EQ(Hint::LocReplace("<rowcol>", CT_BLOCK, true), kzLoc::ParseLoc(kzLoc::GetText("hint_row")));
    EXPECT_EQ(Hint::LocReplace("<rowcol>", CT_BLOCK, false), kzLoc::ParseLoc(kzLoc::GetText("hint_column")));
    // The tags themselves go, and the text between them stays only where it fits the device: "b"
    // is dropped and "c" kept.
    EXPECT_EQ(Hint::LocReplace("a<pc>b</pc><mobile>c</mobile>", CT_LIGHT, false), "ac");
    // The 800 x 600 screen is landscape.
    EXPECT_EQ(Hint::LocReplace("<horiz>h</horiz><vert>v</vert>", CT_LIGHT, false), "h");
    // One tag gives the block's text for CT_BLOCK and the indicator's text for its mark,
    // CT_NOT_BLOCK.
    EXPECT_EQ(Hint::LocReplace("<thelightblock>", CT_BLOCK, false), kzLoc::ParseLoc(kzLoc::GetText("block")));
    EXPECT_EQ(Hint::LocReplace("<thelightblock>", CT_NOT_BLOCK, false), kzLoc::ParseLoc(kzLoc::GetText("indicator")));
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/EOLAnim.h"
#include "game/play/EOLNode.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Highlighter.h"
#include "game/play/Hint.h"
#include "game/play/Input.h"
#include "game/play/Tutorial.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

// Each tutorial level played through its own taps: the pre-filled board, the given pieces and
// planets that answer with a popup, and the pieces the player sets, read from the level's
// solution in the game's own pack file.
class TutorialTest : public ::testing::Test {
protected:
    GMGame& Start(int level) {
        GMGame& game = screen.Start("A", level);
        screen.Seconds(0.5f);
        return game;
    }
    // The level's solution rows from the pack file, never from the running model.
    std::vector<std::string> Solution(int level) {
        Pack* pack = Packs::Get()->GetPack("A");
        return pack->GetLevelDef(static_cast<unsigned>(level));
    }
    char At(const std::vector<std::string>& rows, const Coords& c) {
        return rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)];
    }
    void ClosePopups() {
        kzUIPopup::ForceCloseAllPopups();
        screen.Frames(2);
    }
    bool InvalidPopupOpen() { return kzUIPopup::FindOpenedPopupByName(Tutorial::INVALID_POPUP_NAME) != nullptr; }
    void Place(Input& input, const Coords& cell, char piece) {
        input.Select(piece);
        screen.Frames(1);
        screen.Tap(cell.x, cell.y);
        screen.Frames(2);
    }

    PlayScreen screen{PlayScreen::GameClassicPacks(), 1280, 720};
};

TEST_F(TutorialTest, EachLevelIsPreFilledAndPlayedThroughItsCellsToSet) {
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        GMGame& game = Start(level);
        const std::vector<std::string> rows = Solution(level);
        const std::vector<Coords>& cells = Tutorial::CellsToSet(level);
        const Tutorial::LevelRules& rules = Tutorial::Rules(level);
        EXPECT_EQ(game.GetInGameMenu().GetState(), rules.menuState) << level;
        // The board: "?" on the cells to set and the empty cells, the solution elsewhere.
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
                const bool toSet = std::find(cells.begin(), cells.end(), Coords(x, y)) != cells.end();
                const char expected = toSet || rows[y][x] == '.' ? '?' : rows[y][x];
                EXPECT_EQ(game.GetLevel()->GetCell(x, y)->current, expected) << level << " at " << x << "," << y;
            }
        }
        // A given piece cannot be taken away; the early levels say why.
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
                const char solution = rows[y][x];
                const bool toSet = std::find(cells.begin(), cells.end(), Coords(x, y)) != cells.end();
                if (toSet || (solution != 'X' && solution != '*' && !Cell::IsPlanet(solution))) {
                    continue;
                }
                const std::string before = screen.Board();
                game.GetInput().Select(CT_EMPTY);
                screen.Tap(x, y);
                screen.Frames(2);
                EXPECT_EQ(screen.Board(), before) << level << " given " << solution << " at " << x << "," << y;
                // Planets pass the filter but where only the listed cells may change.
                const bool popup = solution == 'X'   ? rules.blockPopup
                                   : solution == '*' ? rules.lightPopup
                                                     : rules.onlyListedCells;
                EXPECT_EQ(InvalidPopupOpen(), popup) << level << " given " << solution << " at " << x << "," << y;
                ClosePopups();
            }
        }
        for (const Coords& cell : cells) {
            Place(game.GetInput(), cell, At(rows, cell));
            EXPECT_EQ(game.GetLevel()->GetCell(cell)->current, At(rows, cell)) << level;
        }
        screen.Seconds(0.8f);
        EXPECT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE) << level;
        ClosePopups();
    }
}

TEST_F(TutorialTest, OnTheFirstLevelOnlyItsCellChanges) {
    GMGame& game = Start(0);
    const std::vector<std::string> rows = Solution(0);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
            if (Coords(x, y) == Coords(1, 0) || rows[y][x] != '.') {
                continue;
            }
            const std::string before = screen.Board();
            Place(game.GetInput(), Coords(x, y), '*');
            EXPECT_EQ(screen.Board(), before) << x << "," << y;
            ClosePopups();
        }
    }
}

TEST_F(TutorialTest, AWrongPieceIsTakenBackWhenItsHintCloses) {
    for (int level : {2, 3}) {
        GMGame& game = Start(level);
        const std::vector<std::string> rows = Solution(level);
        const Coords cell = Tutorial::CellsToSet(level).front();
        const char wrong = At(rows, cell) == '*' ? 'X' : '*';
        Place(game.GetInput(), cell, wrong);
        EXPECT_TRUE(game.GetHint().IsDisplayed()) << level;
        EXPECT_EQ(game.GetLevel()->GetCell(cell)->current, wrong) << "kept while its hint is read";
        const size_t lastGroup = game.GetUndo().GetLastMove().size();
        kzUIPopup::ForceCloseAllPopups();
        screen.Frames(3);
        EXPECT_EQ(game.GetLevel()->GetCell(cell)->current, CT_UNKNOWN) << level;
        EXPECT_EQ(game.GetUndo().GetLastMove().size(), lastGroup) << "no undo step";
        ClosePopups();
    }
}

// The glows of the board under the board node, those still shown.
int Glows(GMGame& game) {
    int shown = 0;
    for (engine::Node* child : game.GetGrid()->getChildren()) {
        shown += child->getTag() == Highlighter::TAG && child->getOpacity() > 0 ? 1 : 0;
    }
    return shown;
}

// A tap on a given piece on a fresh first level points, in blue, at the cell where the light the
// bar has selected belongs; the glow goes when the level is solved.
TEST_F(TutorialTest, ARefusedTapPointsAtTheCellForTheSelectedType) {
    GMGame& game = Start(0);
    const std::vector<std::string> rows = Solution(0);
    const Coords target = Tutorial::CellsToSet(0).front();
    ASSERT_EQ(At(rows, target), '*');
    ASSERT_EQ(game.GetInput().selectedType, CT_LIGHT);
    Coords refused = Coords::Invalid;
    for (int y = 0; y < static_cast<int>(rows.size()) && refused == Coords::Invalid; ++y) {
        for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
            if (rows[y][x] == '.' && Coords(x, y) != target) {
                refused = Coords(x, y);
                break;
            }
        }
    }
    ASSERT_NE(refused, Coords::Invalid);
    screen.Tap(refused.x, refused.y);
    screen.Frames(2);
    ASSERT_EQ(game.GetHighlighter().GetSprites().size(), 1u);
    const engine::Vec2 glow = game.GetHighlighter().GetSprites().front()->getPosition();
    EXPECT_EQ(glow, game.GetGrid()->GetLocalCellCenter(static_cast<float>(target.x), static_cast<float>(target.y)));
    EXPECT_EQ(Glows(game), 1);

    Place(game.GetInput(), target, '*');
    screen.Seconds(0.6f);
    ASSERT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
    screen.Seconds(0.3f);
    EXPECT_EQ(Glows(game), 0) << "no glow over the end of the level";
}

// A wrong piece is explained by the hint's popup alone, with the hint's own highlight, and no
// notice about a given piece that is not there.
TEST_F(TutorialTest, AWrongPieceShowsOnlyItsExplanationAndItsHighlight) {
    for (int level = 0; level < Tutorial::LEVELS - 1; ++level) {
        SCOPED_TRACE(level);
        GMGame& game = Start(level);
        const std::vector<std::string> rows = Solution(level);
        const Coords cell = Tutorial::CellsToSet(level).front();
        const char wrong = At(rows, cell) == '*' ? 'X' : '*';
        Place(game.GetInput(), cell, wrong);
        screen.Frames(5);
        EXPECT_NE(kzUIPopup::FindOpenedPopupByName(Hint::POPUP_NAME), nullptr);
        EXPECT_FALSE(InvalidPopupOpen());
        EXPECT_TRUE(game.GetHint().GetHighlighter().IsActive()) << "the hint's highlight stays while it is read";
        ClosePopups();
    }
}

// The statistics panel counts undos, errors and hints: only on the level that offers them.
TEST_F(TutorialTest, TheEndOfLevelScreenShowsStatisticsOnlyWithTheWholeMenu) {
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        SCOPED_TRACE(level);
        GMGame& game = Start(level);
        std::string solved;
        for (const std::string& row : Solution(level)) {
            solved += (solved.empty() ? "" : " ") + row;
        }
        screen.SetBoard(solved);
        screen.Seconds(0.6f + EOLAnim::TOTAL_LENGTH + 0.5f);
        auto* eol = dynamic_cast<EOLNode*>(game.getChildByTag(GMGame::EOL_SCREEN_TAG));
        ASSERT_NE(eol, nullptr);
        EXPECT_EQ(eol->GetStatsNode() != nullptr, Tutorial::GetInGameMenuState("A", level) == Tutorial::MENU_ALL_BUTTONS);
        ClosePopups();
    }
}

// The last tutorial level's texts, once covered, stay away for that attempt; a restart is a new
// attempt and shows them again.
TEST_F(TutorialTest, ARestartShowsTheLastLevelsTextsAgain) {
    GMGame& game = Start(4);
    screen.Seconds(Tutorial::SHOW_DELAY + 0.5f);
    ASSERT_EQ(game.GetTopSection().GetCurrent().first, "tutorial");
    ASSERT_TRUE(screen.Send("retry:yes"));
    screen.Seconds(3.5f);
    EXPECT_EQ(game.GetTopSection().GetCurrent().first, "tutorial");
}

TEST_F(TutorialTest, PackAOutsideItsFirstFiveLevelsIsOpen) {
    EXPECT_FALSE(Tutorial::IsTutorialLevel("A", 5));
    EXPECT_FALSE(Tutorial::IsTutorialLevel("AB", 0));
    EXPECT_EQ(Tutorial::GetInputActiveItems("A", 5), -1);
    EXPECT_EQ(Tutorial::GetInGameMenuState("A", 4), Tutorial::MENU_ALL_BUTTONS);
    EXPECT_EQ(Tutorial::GetInGameMenuState("A", 3), Tutorial::MENU_BUTTON_ONLY);
}

}  // namespace

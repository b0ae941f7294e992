#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/InputBarNode.h"
#include "game/play/Stroke.h"
#include "kzlib/ui/kzLabel.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

// Pack "B": a plain 4 x 4 level, then one with a planet in its top-right corner.
const char* const PACKS =
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.0 .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";

class PlayInput : public ::testing::Test {
protected:
    void Select(CType type) { screen.Game().GetInput().GetBar()->Press(type); }
    std::vector<UndoMove> LastUndoGroup() { return screen.Game().GetUndo().GetLastMove(); }

    PlayScreen screen{PACKS};
};

struct TapCase {
    CType selected;
    CType before;
    CType after;
};

// A tap is a stroke of its anchor alone: every selected type on every kind of cell.
const TapCase TAPS[] = {
    {'*', '?', '*'}, {'*', '*', '?'}, {'*', 'X', '?'}, {'*', 'l', '*'}, {'*', 'b', '*'}, {'*', '.', '*'},
    {'X', '?', 'X'}, {'X', '*', '?'}, {'X', 'X', '?'}, {'X', 'l', 'X'}, {'X', 'b', 'X'}, {'X', '.', 'X'},
    {'l', '?', 'l'}, {'l', '*', '?'}, {'l', 'X', '?'}, {'l', 'l', '?'}, {'l', 'b', '.'}, {'l', '.', 'b'},
    {'b', '?', 'b'}, {'b', '*', '?'}, {'b', 'X', '?'}, {'b', 'l', '.'}, {'b', 'b', '?'}, {'b', '.', 'l'},
    {'.', '?', '.'}, {'.', '*', '?'}, {'.', 'X', '?'}, {'.', 'l', '.'}, {'.', 'b', '.'}, {'.', '.', '?'},
};

TEST_F(PlayInput, EveryTypeOnEveryCell) {
    GMGame& game = screen.Start("B", 1);
    ASSERT_EQ(game.GetState(), GMGame::GS_PLAYING);
    Cell* cell = game.GetLevel()->GetCell(2, 2);
    for (const TapCase& tap : TAPS) {
        SCOPED_TRACE(std::string("tap ") + static_cast<char>(tap.selected) + " on " + static_cast<char>(tap.before));
        cell->current = tap.before;
        game.LevelChanged();
        Select(tap.selected);
        screen.Tap(2, 2);
        EXPECT_EQ(cell->current, tap.after);
        ASSERT_TRUE(screen.Send("undo"));
        EXPECT_EQ(cell->current, tap.before) << "undo gives the cell back";
    }
    for (CType type : {CT_LIGHT, CT_BLOCK, CT_NOT_LIGHT, CT_NOT_BLOCK, CT_EMPTY}) {
        Select(type);
        screen.Tap(3, 0);
        EXPECT_EQ(game.GetLevel()->GetCell(3, 0)->current, '0') << "a planet is never painted";
        EXPECT_TRUE(LastUndoGroup().empty() || LastUndoGroup().front().coords != Coords({3, 0}));
    }
}

TEST_F(PlayInput, TheSecondaryButtonInvertsTheType) {
    GMGame& game = screen.Start("B", 0);
    Select(CT_LIGHT);
    screen.Tap(1, 1, 1);
    EXPECT_EQ(game.GetLevel()->GetCell(1, 1)->current, CT_NOT_LIGHT);
    Select(CT_BLOCK);
    screen.Tap(2, 1, 1);
    EXPECT_EQ(game.GetLevel()->GetCell(2, 1)->current, CT_NOT_BLOCK);
    EXPECT_EQ(Input::Inverted(CT_NOT_BLOCK), CT_BLOCK);
    EXPECT_EQ(Input::Inverted(CT_NOT_LIGHT), CT_LIGHT);
    EXPECT_EQ(Input::Inverted(CT_EMPTY), CT_EMPTY);
}

TEST_F(PlayInput, AMarkDragPaintsUndecidedCellsAsOneUndoStep) {
    screen.Start("B", 0);
    screen.SetBoard("??b* ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(screen.Board(), "ll.* ???? ???? ????");
    const std::vector<UndoMove> group = LastUndoGroup();
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0], (UndoMove{{0, 0}, '?'}));
    EXPECT_EQ(group[2], (UndoMove{{2, 0}, 'b'}));
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(screen.Board(), "??b* ???? ???? ????");
}

TEST_F(PlayInput, CellsTheFingerLeavesGetTheirTypeBack) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_BLOCK);
    screen.Press(0, 1);
    screen.MoveTo(3, 1);
    EXPECT_EQ(screen.Board(), "???? bbbb ???? ????");
    screen.MoveTo(1, 1);
    EXPECT_EQ(screen.Board(), "???? bb?? ???? ????");
    screen.Release();
    EXPECT_EQ(LastUndoGroup().size(), 2u);
}

TEST_F(PlayInput, StrokesFollowTheAnchorsRowOrColumn) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_EMPTY);
    screen.Drag({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(screen.Board(), "...? ???? ???? ????") << "a diagonal paints along the anchor's row";
    screen.Drag({{3, 1}, {3, 2}, {3, 3}});
    EXPECT_EQ(screen.Board(), "...? ???. ???. ???.") << "along a column";
}

TEST_F(PlayInput, AStrokeFromItsOwnMarkOnlyClearsTheAnchor) {
    screen.Start("B", 0);
    screen.SetBoard("l??? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(screen.Board(), "???? ???? ???? ????");
}

TEST_F(PlayInput, LightsAndBlocksChangeTheTouchedCellAlone) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_LIGHT);
    screen.Drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(screen.Board(), "*??? ???? ???? ????");
}

TEST_F(PlayInput, TheBarCountsFollowTheBoard) {
    GMGame& game = screen.Start("B", 0);
    InputBarNode* bar = game.GetInput().GetBar();
    ASSERT_NE(bar, nullptr);
    const auto count = [bar](CType type) { return bar->GetItem(type)->countLabel->getString(); };
    Select(CT_LIGHT);
    screen.Tap(0, 0);
    screen.Tap(1, 1);
    Select(CT_BLOCK);
    screen.Tap(1, 0);
    EXPECT_EQ(count(CT_LIGHT), "2");
    EXPECT_EQ(count(CT_BLOCK), "1");
    EXPECT_EQ(bar->GetItem(CT_LIGHT)->targetLabel->getString(), "/4");
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(count(CT_BLOCK), "0") << "undo refreshes the counts";
    ASSERT_TRUE(screen.Send("submenu:save_level_state"));
    screen.Tap(2, 2);
    screen.Tap(3, 3);
    EXPECT_EQ(count(CT_BLOCK), "2");
    ASSERT_TRUE(screen.Send("submenu:load_level_state"));
    EXPECT_EQ(count(CT_BLOCK), "0") << "and so does the checkpoint";
    EXPECT_EQ(count(CT_LIGHT), "2");
}

TEST_F(PlayInput, CountColoursAgainstTheTarget) {
    EXPECT_EQ(InputBarNode::CountColor(CT_LIGHT, 4, 5), engine::Color3B(128, 107, 0));
    EXPECT_EQ(InputBarNode::CountColor(CT_BLOCK, 4, 5), engine::Color3B(116, 113, 108));
    EXPECT_EQ(InputBarNode::CountColor(CT_LIGHT, 5, 5), engine::Color3B(50, 107, 192));
    EXPECT_EQ(InputBarNode::CountColor(CT_BLOCK, 6, 5), engine::Color3B(255, 0, 0));
}

TEST_F(PlayInput, ASecondFingerEndsTheStroke) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Press(0, 0);
    screen.MoveTo(2, 0);
    const engine::Vec2 other = screen.CellPoint(3, 3);
    screen.headless.touchBegin(99, other.x, other.y);
    screen.Frames(2);
    EXPECT_FALSE(game.GetInput().held);
    EXPECT_EQ(LastUndoGroup().size(), 3u) << "the stroke so far is one undo step";
    screen.headless.touchEnd(99, other.x, other.y);
    screen.Release();
}

TEST_F(PlayInput, OpeningTheSubmenuMidStrokeKeepsItsUndoStep) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Press(0, 2);
    screen.MoveTo(2, 2);
    ASSERT_TRUE(screen.Send("kzgame:back"));
    ASSERT_TRUE(game.GetInGameMenu().IsSubMenuOpen());
    screen.Release();
    ASSERT_TRUE(screen.Send("submenu:resume"));
    screen.Frames(3);
    EXPECT_EQ(screen.Board(), "???? ???? lll? ????");
    EXPECT_EQ(LastUndoGroup().size(), 3u);
}

TEST_F(PlayInput, PaintingAMarkShowsHiddenMarksOfItsKind) {
    GMGame& game = screen.Start("B", 0);
    game.GetGrid()->SetRemoveIndicators(CT_NOT_BLOCK, true);
    game.GetGrid()->SetRemoveIndicators(CT_NOT_LIGHT, true);
    Select(CT_NOT_BLOCK);
    screen.Tap(1, 2);
    EXPECT_FALSE(game.GetGrid()->GetRemoveIndicators(CT_NOT_BLOCK));
    EXPECT_TRUE(game.GetGrid()->GetRemoveIndicators(CT_NOT_LIGHT));
    Select(CT_EMPTY);
    screen.Tap(2, 2);
    EXPECT_FALSE(game.GetGrid()->GetRemoveIndicators(CT_NOT_LIGHT));
}

TEST(StrokeRules, OrderOfTheAddedCellsDoesNotMatter) {
    // Away from the anchor only undecided cells and marks are painted over.
    for (CType before : {CT_LIGHT, CT_BLOCK, CT_EMPTY}) {
        EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, before, false), before);
    }
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_NOT_LIGHT, false), CT_NOT_LIGHT);
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_NOT_BLOCK, false), CT_EMPTY);
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_UNKNOWN, false), CT_NOT_LIGHT);
}

}  // namespace

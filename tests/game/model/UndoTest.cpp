/*
 * Checks the undo history against a real 4x2 level. A stroke changes cells and hands their earlier
 * types to Undo as one group; each successful Clicked takes the newest group and writes those
 * types back, and it returns false once the history is empty. Undo never sees the new types, so
 * whoever records a move must read the old one before writing.
 */
#include "game/model/Undo.h"

#include <gtest/gtest.h>

#include "game/model/Level.h"
#include "tests/support/LogCapture.h"

namespace {

class UndoTest : public ::testing::Test {
protected:
    Level level{"???? ????", false};
    Undo undo;

    // Writes a stroke into the level and records it as one group.
    void Stroke(std::vector<std::pair<Coords, CType>> changes) {
        // The old type is read before the cell is overwritten, and a cell listed twice gets two
        // entries. The coordinates must lie inside the level, since the cell pointer is used
        // unchecked.
        std::vector<UndoMove> group;
        for (const auto& [coords, type] : changes) {
            Cell* cell = level.GetCell(coords);
            group.push_back({coords, cell->current});
            cell->current = type;
        }
        undo.AddMoves(group);
    }
};

TEST_F(UndoTest, UndoesOneWholeGroupAtATime) {
    Stroke({{{0, 0}, '*'}, {{1, 0}, '*'}});
    Stroke({{{2, 1}, 'X'}});
    EXPECT_EQ(level.GetCellsString(), "**?? ??X?");
    EXPECT_TRUE(undo.Clicked(&level));
    EXPECT_EQ(level.GetCellsString(), "**?? ????");
    EXPECT_TRUE(undo.Clicked(&level));
    EXPECT_EQ(level.GetCellsString(), "???? ????");
    EXPECT_FALSE(undo.Clicked(&level));
}

// Cell (0,0) goes from '?' to 'l' to '.', so the group holds '?' and then 'l' for it. Writing the
// entries back in recorded order would end on 'l'; the earliest entry has to win.
TEST_F(UndoTest, CellChangedTwiceInAStrokeGetsItsTypeFromBeforeTheStroke) {
    Stroke({{{0, 0}, 'l'}, {{0, 0}, '.'}, {{1, 0}, '*'}});
    EXPECT_EQ(undo.GetLastMove(), (std::vector<UndoMove>{{{0, 0}, '?'}, {{0, 0}, 'l'}, {{1, 0}, '?'}}));
    EXPECT_TRUE(undo.Clicked(&level));
    EXPECT_EQ(level.GetCellsString(), "???? ????");
}

TEST_F(UndoTest, KeepsTheNewest150Groups) {
    // Group i writes the i-th letter of a cycle into (0,0), so each undo step is visible.
    const std::string letters = "*Xlb.";
    for (int i = 0; i < 151; ++i) {
        Stroke({{{0, 0}, letters[i % 5]}});
    }
    // The second group recorded the '*' written by the first, so undoing 150 groups ends on '*'
    // and not on '?'.
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(undo.Clicked(&level)) << i;
    }
    // Back to the state after the first group, which was dropped.
    EXPECT_EQ(level.GetCell(0, 0)->current, '*');
    EXPECT_FALSE(undo.Clicked(&level));
}

// Only the first four strokes recorded '?'; later ones recorded '*'. If the empty group pushed out
// the oldest, the count would be 149 and (0,0) would keep its '*'.
TEST_F(UndoTest, EmptyGroupIsIgnoredEvenWhenFull) {
    for (int i = 0; i < 150; ++i) {
        Stroke({{{i % 4, 0}, '*'}});
    }
    undo.AddMoves({});
    int undone = 0;
    while (undo.Clicked(&level)) {
        ++undone;
    }
    EXPECT_EQ(undone, 150);
    EXPECT_EQ(level.GetCellsString(), "???? ????");
}

// A click with nothing to undo does not raise the flag, and reading the flag clears it.
TEST_F(UndoTest, PressedThisFrameOnceAfterASuccessfulClick) {
    EXPECT_FALSE(undo.Clicked(&level));
    EXPECT_FALSE(undo.PressedThisFrame());
    undo.AddMove({3, 1}, '?');
    level.GetCell(3, 1)->current = 'b';
    EXPECT_TRUE(undo.Clicked(&level));
    EXPECT_EQ(level.GetCell(3, 1)->current, '?');
    EXPECT_TRUE(undo.PressedThisFrame());
    EXPECT_FALSE(undo.PressedThisFrame());
}

// One of two groups is undone first, so Reset has both a remaining group and a raised flag to
// clear.
TEST_F(UndoTest, ResetEmptiesHistoryAndPressed) {
    Stroke({{{0, 0}, '*'}});
    Stroke({{{1, 0}, '*'}});
    EXPECT_TRUE(undo.Clicked(&level));
    undo.Reset();
    EXPECT_FALSE(undo.PressedThisFrame());
    EXPECT_TRUE(undo.GetLastMove().empty());
    EXPECT_FALSE(undo.Clicked(&level));
}

// The entry at (9,9) costs one log line but does not stop the rest of its group, and the click
// still counts as successful.
TEST_F(UndoTest, MoveOutsideTheLevelIsSkipped) {
    testsupport::LogCapture capture;
    undo.AddMoves({{{9, 9}, '*'}, {{0, 1}, 'X'}});
    EXPECT_TRUE(undo.Clicked(&level));
    EXPECT_EQ(level.GetCellsString(), "???? X???");
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace

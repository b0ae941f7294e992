/*
 * Feeds small text boards to the solver and compares the steps SolveOne returns, mostly turned
 * into text by steptext::Describe, with what is expected. Rows are separated by spaces, and
 * coordinates are column then row, counted from zero. SolveOne only proposes steps; a board
 * changes when they are handed to Level::Apply.
 */
#include "game/model/Solver.h"

#include <gtest/gtest.h>

#include "game/model/Level.h"
#include "tests/game/model/StepText.h"
#include "tests/support/LogCapture.h"

namespace {

const char* const SOLVED = "*X.. .*X. ..*X X..*";

TEST(Solver, RuleNumbersOutsideTheTableFindNothing) {
    Level level("X?ll .... .... ....", false);
    Solver solver(&level);
    // Shows that the board has something to find, so the empty results below come from the rule
    // number alone.
    ASSERT_FALSE(solver.SolveOne(ANY_ALGO).empty());
    for (int algo : {17, -2, 100}) {
        EXPECT_TRUE(solver.SolveOne(static_cast<SolveAlgo>(algo)).empty()) << algo;
    }
}

TEST(Solver, DecidedBoardGivesNothing) {
    Level level(SOLVED, false);
    Solver solver(&level);
    EXPECT_TRUE(solver.SolveOne(ANY_ALGO).empty());
    EXPECT_TRUE(solver.IsSolved());
}

TEST(Solver, CorrectBoardWithOpenCellsStillGetsMarks) {
    Level level(SOLVED, true);
    // Leaves open just the empty cells of the top row, (2,0) and (3,0). IsSolved needs no more
    // than this, yet the light at (0,0) still rules out both.
    for (Cell* cell : level.GetCells()) {
        if (cell->solution != '.' || cell->y > 0) {
            cell->current = cell->solution;
        }
    }
    Solver solver(&level);
    EXPECT_TRUE(solver.IsSolved());
    EXPECT_EQ(steptext::Describe(solver.SolveOne(ANY_ALGO)), "l@2,0[c0,0 R0] l@3,0[c0,0 R0]");
}

// The expected steps mark cells that carry the opposite mark: (0,3) holds 'b' and is offered 'l',
// while (0,0) and (4,0) hold 'l' and are offered 'b'.
TEST(Solver, FixedOrderPrefersRule12OverRule11) {
    // Both rules find something here and no rule before them in the order does.
    Level level("l0.*l. ll..l. ...... bl2.b? b...bb ....ll", false);
    Solver solver(&level);
    EXPECT_EQ(steptext::Describe(solver.SolveOne(NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE)), "l@0,3[c2,3]");
    const std::string rule12 = "b@4,0[c1,0 c3,0] b@0,0[c1,0 c3,0]";
    EXPECT_EQ(steptext::Describe(solver.SolveOne(NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE)), rule12);
    EXPECT_EQ(steptext::Describe(solver.SolveOne(ANY_ALGO)), rule12);
}

TEST(Solver, PlacementsComeBeforeExclusions) {
    // Rule 2 could mark the light's row, but the block's only spot in row 1 wins.
    Level level("*??. lbb. .... ....", false);
    Solver solver(&level);
    ASSERT_FALSE(solver.SolveOne(NO_LIGHT_IF_ALREADY_LIGHT_IN_RC).empty());
    EXPECT_EQ(steptext::Describe(solver.SolveOne(ANY_ALGO)), "X@0,1[R1]");
}

TEST(Solver, NeverChangesTheLevel) {
    const char* boards[] = {"2??? .... .... ....", "0??? .... .... ....", "?l??l? ?l??l? ?????? ?l??l? ?l??l? ??????",
                            "l0.*l. ll..l. ...... bl2.b? b...bb ....ll"};
    for (const char* board : boards) {
        Level level(board, false);
        Solver solver(&level);
        for (int algo = -1; algo < SOLVE_ALGO_COUNT; ++algo) {
            solver.SolveOne(static_cast<SolveAlgo>(algo));
        }
        EXPECT_EQ(level.GetCellsString(), board);
    }
}

// The 'b' at (2,0) can be neither light nor block after the 'l', so it becomes '.', while the '?'
// at (1,0) becomes 'l'. One call covers only the light's row here: (0,1) in its column stays open.
TEST(Solver, ApplyingAMarkOnALightMarkEmptiesTheCell) {
    Level level("*?b. ?... l... ....", false);
    level.Apply(Solver(&level).SolveOne(NO_LIGHT_IF_ALREADY_LIGHT_IN_RC));
    EXPECT_EQ(level.GetCellsString(), "*l.. ?... l... ....");
}

TEST(Solver, WithoutALevelReportsAndFindsNothing) {
    testsupport::LogCapture capture;
    Solver solver;
    EXPECT_TRUE(solver.SolveOne(ANY_ALGO).empty());
    EXPECT_FALSE(solver.IsSolved());
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace

/*
 * Exercises a Level from its cells string to the finished board: rows separated by spaces are
 * parsed into cells, lit by rays and compared with the solution. Each cell carries a solution and
 * a current type, and a reset turns the current one to '?' except on planets. Some tests write
 * current directly, which leaves rays and arrivals as they were until ComputeRaysLocations runs
 * again. Init reports a malformed string through its return value and the log, and leaves an empty
 * level.
 */
#include "game/model/Level.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(Level, BuildsFromCellsStringAndResetsAllButPlanets) {
    // true resets the board: the letters survive as solutions, while current becomes '?'
    // everywhere but on the planets '0' and '1'.
    Level level("0... .*X. ..X* ...1", true);
    ASSERT_EQ(level.GetWidth(), 4);
    ASSERT_EQ(level.GetHeight(), 4);
    EXPECT_EQ(level.GetCellsString(), "0??? ???? ???? ???1");
    EXPECT_EQ(level.GetCell(1, 1)->solution, '*');
    EXPECT_EQ(level.GetCell(2, 1)->solution, 'X');
    EXPECT_TRUE(level.GetCell(3, 3)->IsPlanet());

    // Row order, every cell at its own position.
    const std::vector<Cell*>& cells = level.GetCells();
    ASSERT_EQ(cells.size(), 16u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Index i maps to x = i % 4 and y = i / 4, so cell 6 is at {2, 1}.
        EXPECT_EQ(cells[i]->GetCoords(), (Coords{static_cast<int>(i % 4), static_cast<int>(i / 4)}));
        EXPECT_EQ(level.GetCell(cells[i]->GetCoords()), cells[i]);
    }
    EXPECT_EQ(level.GetCell(4, 0), nullptr);
    EXPECT_EQ(level.GetCell(Coords::Invalid), nullptr);
}

TEST(Level, WithoutResetTheLettersAreTheBoard) {
    Level level("*lb. ?X0.", false);
    EXPECT_EQ(level.GetWidth(), 4);
    EXPECT_EQ(level.GetHeight(), 2);
    EXPECT_EQ(level.GetCellsString(), "*lb. ?X0.");
    EXPECT_EQ(level.GetCell(1, 0)->solution, '.');
}

TEST(Level, MalformedCellsStringsAreRefused) {
    // Empty input, rows of unequal length, and a trailing, doubled or leading space, each of which
    // produces an empty row.
    const char* cases[] = {"", "... ..", ".. ...", "... ", "...  ...", " ..."};
    for (const char* cells : cases) {
        testsupport::LogCapture capture;
        // A valid 2 x 2 board comes first, so the checks show that a failed Init drops the old
        // cells and size too.
        Level level("?? ??", true);
        EXPECT_FALSE(level.Init(cells, true)) << '"' << cells << '"';
        EXPECT_TRUE(level.GetCells().empty());
        EXPECT_TRUE(level.GetRCs().empty());
        EXPECT_EQ(level.GetWidth(), 0);
        EXPECT_EQ(level.GetCellsString(), "");
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines().front().find("Error: invalid level"), std::string::npos);
        level.ComputeRaysLocations();
    }
    testsupport::LogCapture capture;
    Level level;
    EXPECT_FALSE(level.Init(std::vector<std::string>{}, true));
}

TEST(Level, CreateLevelDefSplitsAtEverySpace) {
    // The old entry shows that rows is overwritten; an empty string still yields one empty row,
    // not none.
    std::vector<std::string> rows{"old"};
    Level::CreateLevelDefFromCellsString("ab cd", rows);
    EXPECT_EQ(rows, (std::vector<std::string>{"ab", "cd"}));
    Level::CreateLevelDefFromCellsString("", rows);
    EXPECT_EQ(rows, std::vector<std::string>{""});
    Level::CreateLevelDefFromCellsString("a ", rows);
    EXPECT_EQ(rows, (std::vector<std::string>{"a", ""}));
}

TEST(Level, RowsThenColumnsAndGetRC) {
    Level level("???? ???? ???? ????", false);
    const std::vector<RC>& rcs = level.GetRCs();
    ASSERT_EQ(rcs.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rcs[i].kind, i < 4 ? 'R' : 'C');
        // Indexes start again at 0 for the columns, so position 6 is column 2.
        EXPECT_EQ(rcs[i].index, i % 4);
        EXPECT_FALSE(rcs[i].ownsCells);
    }
    // A column runs top to bottom.
    EXPECT_EQ(rcs[6].cells[3], level.GetCell(2, 3));
    EXPECT_EQ(rcs[3].cells[1], level.GetCell(1, 3));

    const Cell& cell = *level.GetCell(2, 3);
    // Comparing addresses shows that GetRC hands out the entry in the list, not a copy; up and
    // down give the column, left and right the row.
    EXPECT_EQ(&level.GetRC(cell, DIR_DOWN), &rcs[6]);
    EXPECT_EQ(&level.GetRC(cell, DIR_UP), &rcs[6]);
    EXPECT_EQ(&level.GetRC(cell, DIR_LEFT), &rcs[3]);
    EXPECT_EQ(&level.GetRC(cell, DIR_RIGHT), &rcs[3]);
}

TEST(Level, NeighborsRunNearestFirstToTheEdge) {
    Level level("??? ??? ???", false);
    const Cell& centre = *level.GetCell(1, 1);
    EXPECT_EQ(level.GetNeighborsInDirection(centre, DIR_RIGHT), std::vector<Cell*>{level.GetCell(2, 1)});
    EXPECT_EQ(level.GetNeighborsInDirection(*level.GetCell(0, 2), DIR_UP),
              (std::vector<Cell*>{level.GetCell(0, 1), level.GetCell(0, 0)}));
    EXPECT_TRUE(level.GetNeighborsInDirection(*level.GetCell(0, 0), DIR_LEFT).empty());
}

TEST(Level, RayLengthsAndArrivals) {
    // The corner light's ray right stops on the block; the one down crosses '?', 'l', '.' and
    // reaches the bottom edge.
    Level level("*X?? ?.?? l??? .???", false);
    level.ComputeRaysLocations();
    const Cell& light = *level.GetCell(0, 0);
    struct Case {
        Direction d;
        float length;
        bool edge;
    };
    // Lengths run from cell centre to cell centre, with half a cell more to an edge: down passes
    // three cells and ends at 3 + 0.5, while the block one cell to the right gives 1.0.
    const Case cases[] = {{DIR_LEFT, 0.5f, true}, {DIR_UP, 0.5f, true}, {DIR_RIGHT, 1.0f, false}, {DIR_DOWN, 3.5f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(light.rays[c.d].length, c.length) << c.d;
        EXPECT_EQ(light.rays[c.d].endLength, c.length) << c.d;
        EXPECT_EQ(light.rays[c.d].reachesEdge, c.edge) << c.d;
    }
    // An arrival is filed under the side the light comes from, so a ray going right sets DIR_LEFT.
    // The block itself is lit, the cell behind it is not.
    EXPECT_TRUE(level.GetCell(1, 0)->lightArrives[DIR_LEFT]);
    EXPECT_FALSE(level.GetCell(2, 0)->lightArrives[DIR_LEFT]);
    for (int y = 1; y < 4; ++y) {
        EXPECT_TRUE(level.GetCell(0, y)->lightArrives[DIR_UP]) << y;
    }
    EXPECT_FALSE(level.GetCell(1, 1)->lightArrives[DIR_UP]);
}

TEST(Level, RaysPassMarksAndStopOnPlanetsAndLights) {
    Level level("*?b.2 ....? ....? *...? 1...?", false);
    level.ComputeRaysLocations();
    const Cell& planet = *level.GetCell(4, 0);
    EXPECT_TRUE(planet.lightArrives[DIR_LEFT]);
    // Four cells to the planet at x = 4, through '?', 'b' and '.'; no half cell is added, as the
    // ray stops short of the edge.
    EXPECT_EQ(level.GetCell(0, 0)->rays[DIR_RIGHT].length, 4.0f);
    EXPECT_FALSE(level.GetCell(0, 0)->rays[DIR_RIGHT].reachesEdge);
    // Two lights in a column stop each other's rays.
    EXPECT_EQ(level.GetCell(0, 0)->rays[DIR_DOWN].length, 3.0f);
    EXPECT_EQ(level.GetCell(0, 3)->rays[DIR_UP].length, 3.0f);
    EXPECT_TRUE(level.GetCell(0, 0)->lightArrives[DIR_DOWN]);
    EXPECT_TRUE(level.GetCell(0, 4)->lightArrives[DIR_UP]);

    // Recomputing after a change forgets the old arrivals.
    level.GetCell(0, 0)->current = '?';
    level.ComputeRaysLocations();
    EXPECT_FALSE(planet.lightArrives[DIR_LEFT]);
}

TEST(Level, IsCorrectLooksOnlyAtPieces) {
    const std::string solution = "*X.. .*X. ..*X X..*";
    struct Case {
        const char* board;
        bool correct;
        int lights, blocks;
    };
    // Marks, '?' and '.' make no difference, so the first board passes. The second has a fifth
    // light, the third lacks the block at {0, 3}.
    const Case cases[] = {
        {"*X?? l*Xb ..*X X?l*", true, 4, 4},
        {"*X?* l*Xb ..*X X?l*", false, 5, 4},
        {"*X?? l*Xb ..*X ???*", false, 4, 3},
        {"*???????????????", false, 1, 0},
    };
    for (const Case& c : cases) {
        Level level(solution, true);
        const std::string board = c.board;
        // i walks the text and cell counts only the letters that are not spaces, so boards with
        // and without separators both fit.
        for (size_t i = 0, cell = 0; i < board.size(); ++i) {
            if (board[i] != ' ') {
                level.GetCells()[cell++]->current = board[i];
            }
        }
        // Starting at -1 shows that both counts are written, even when the answer is false.
        int lights = -1;
        int blocks = -1;
        EXPECT_EQ(level.IsCorrect(lights, blocks), c.correct) << c.board;
        EXPECT_EQ(lights, c.lights) << c.board;
        EXPECT_EQ(blocks, c.blocks) << c.board;
    }
}

TEST(Level, ResetAndHasAtLeastOneCellSet) {
    Level level("*X 0.", false);
    EXPECT_TRUE(level.HasAtLeastOneCellSet());
    level.Reset();
    EXPECT_EQ(level.GetCellsString(), "?? 0?");
    // The planet is still there, so a planet alone does not count as a set cell.
    EXPECT_FALSE(level.HasAtLeastOneCellSet());
    EXPECT_EQ(level.GetRowState(0), 0);
    EXPECT_EQ(level.GetColState(1), 0);
}

TEST(Level, ApplyCombinesStepsInOrder) {
    Level level("?b?? ????", false);
    level.Apply({SolveStep({0, 0}, 'l', ANY_ALGO), SolveStep({1, 0}, 'l', ANY_ALGO), SolveStep({0, 0}, 'X', ANY_ALGO),
                 SolveStep({2, 0}, '*', ANY_ALGO), SolveStep({2, 0}, 'b', ANY_ALGO)});
    // At {0, 0} '?' takes 'l' and then 'X'; at {1, 0} 'b' and 'l' make '.'; at {2, 0} the light
    // absorbs 'b'.
    EXPECT_EQ(level.GetCellsString(), "X.*? ????");

    testsupport::LogCapture capture;
    // Steps off the board, here the invalid one and x = 4 on a width of 4, are skipped with one
    // log line each.
    level.Apply({SolveStep::Invalid, SolveStep({4, 0}, 'l', ANY_ALGO)});
    EXPECT_EQ(level.GetCellsString(), "X.*? ????");
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST(Level, TermDropsCellsButKeepsSize) {
    Level level("?? ??", false);
    level.Term();
    EXPECT_TRUE(level.GetCells().empty());
    EXPECT_TRUE(level.GetRCs().empty());
    // The width outlives the cells, so a size above zero does not prove that GetCell will find
    // one.
    EXPECT_EQ(level.GetWidth(), 2);
    EXPECT_EQ(level.GetCell(0, 0), nullptr);
    EXPECT_TRUE(level.Init("???", true));
    EXPECT_EQ(level.GetCellsString(), "???");
}

}  // namespace

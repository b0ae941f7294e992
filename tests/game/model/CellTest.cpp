/*
 * Pins down what a single Cell knows: its type letter, the solution derived from it, a planet's
 * lit sides, and its rays and light arrivals. The letters are '*' for a light, 'X' for a block,
 * 'l' and 'b' for a cell that cannot be a light or a block, '.' for both marks together, '?' for
 * undecided and digits for planets. Bad input is logged, so those tests open a LogCapture before
 * the call and look for the message.
 */
#include "game/model/Cell.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace {

TEST(Cell, MarksCountAsEmptyInTheSolution) {
    struct Case {
        char letter;
        CType solution;
    };
    // A mark says only what the cell is not, so as a solution 'l' and 'b' become '.', while the
    // other letters listed stay as they are.
    const Case cases[] = {{'l', '.'}, {'b', '.'}, {'?', '?'}, {'*', '*'}, {'X', 'X'}, {'.', '.'}, {'5', '5'}};
    for (const Case& c : cases) {
        const Cell cell(2, 3, Cell::LetterToCellType(c.letter));
        EXPECT_EQ(cell.current, c.letter);
        EXPECT_EQ(cell.solution, c.solution) << c.letter;
        EXPECT_EQ(cell.GetCoords(), (Coords{2, 3}));
    }
}

TEST(Cell, UnknownLetterIsReportedAndKept) {
    testsupport::LogCapture capture;
    const Cell cell(0, 0, 'q');
    EXPECT_EQ(cell.current, 'q');
    EXPECT_TRUE(capture.contains("Error: invalid type"));
}

TEST(Cell, PlanetDigitsGiveTheirLitSides) {
    // Lit sides in the order left, right, down, up.
    const char* lit[9] = {"....", "L...", ".R..", "...U", "..D.", "L..U", ".R.U", ".RD.", "L.D."};
    for (char digit = '0'; digit <= '8'; ++digit) {
        const Cell planet(0, 0, digit);
        for (int d = 0; d < 4; ++d) {
            // Any character but '.' means lit, so '5' with "L..U" is lit for d = 0 and 3 and dark
            // for 1 and 2.
            const bool expected = lit[digit - '0'][d] != '.';
            EXPECT_EQ(planet.IsLit(static_cast<Direction>(d)), expected) << digit << " side " << d;
            EXPECT_EQ(planet.IsDark(static_cast<Direction>(d)), !expected) << digit << " side " << d;
        }
    }
}

TEST(Cell, IsLitOnNonPlanetOrBadDirectionIsReportedAndFalse) {
    testsupport::LogCapture capture;
    const Cell empty(0, 0, '?');
    EXPECT_FALSE(empty.IsLit(DIR_LEFT));
    EXPECT_TRUE(capture.contains("Error: only usable for planets"));
    capture.clear();
    const Cell planet(0, 0, '8');
    // 4 is the first value past the four directions; '8' has lit sides, so the false comes from
    // the direction.
    EXPECT_FALSE(planet.IsLit(static_cast<Direction>(4)));
    EXPECT_TRUE(capture.contains("Error: invalid path IsLit"));
}

TEST(Cell, GetErrorComparesArrivalsWithSides) {
    Cell dark(0, 0, '0');
    dark.lightArrives[DIR_RIGHT] = true;
    // 1 means that light reaches a dark side and 2, below, that a lit side gets none; 0 is a side
    // in order.
    EXPECT_EQ(dark.GetError(DIR_RIGHT), 1);
    EXPECT_EQ(dark.GetError(DIR_LEFT), 0);
    EXPECT_EQ(dark.GetError(DIR_UP), 0);
    EXPECT_EQ(dark.GetError(DIR_DOWN), 0);

    Cell lit(0, 0, '2');
    EXPECT_EQ(lit.GetError(DIR_RIGHT), 2);
    lit.lightArrives[DIR_RIGHT] = true;
    EXPECT_EQ(lit.GetError(DIR_RIGHT), 0);
}

TEST(Cell, CombineTable) {
    struct Case {
        CType a, b, result;
    };
    // '?' yields to the other type, opposite marks add up to '.', and a piece absorbs the mark it
    // agrees with: '*' with 'b' stays '*' in either order.
    const Case cases[] = {
        {'?', 'l', 'l'}, {'?', '*', '*'}, {'X', '?', 'X'}, {'b', 'l', '.'}, {'l', 'b', '.'},
        {'*', 'b', '*'}, {'b', '*', '*'}, {'l', 'X', 'X'}, {'X', 'l', 'X'}, {'l', 'l', 'l'},
        {'.', '.', '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cell::Combine(c.a, c.b), c.result) << static_cast<char>(c.a) << static_cast<char>(c.b);
    }
}

TEST(Cell, ContradictoryCombineIsReportedAndLeavesTheCell) {
    // The last pair shows that '.' accepts no further mark, even one it already implies.
    const CType pairs[][2] = {{'X', 'b'}, {'*', 'l'}, {'*', 'X'}, {'.', 'l'}};
    for (const auto& pair : pairs) {
        testsupport::LogCapture capture;
        EXPECT_EQ(Cell::Combine(pair[0], pair[1]), CT_NONE);
        EXPECT_TRUE(capture.contains("Error: unknown case"));
        Cell cell(0, 0, pair[0]);
        EXPECT_EQ(cell.Combine(pair[1]), CT_NONE);
        // A refused combination must not write CT_NONE into the cell.
        EXPECT_EQ(cell.current, pair[0]);
    }
}

TEST(Cell, CanSetMatrix) {
    // Current type, then whether a light and a block can still go there.
    struct Case {
        char current;
        bool light, block;
    };
    // A mark closes the cell to one piece only: 'b' still takes a light. Pieces, planets and '.'
    // take neither.
    const Case cases[] = {
        {'?', true, true},   {'b', true, false},  {'l', false, true},  {'.', false, false},
        {'*', false, false}, {'X', false, false}, {'3', false, false},
    };
    for (const Case& c : cases) {
        const Cell cell(0, 0, c.current);
        EXPECT_EQ(cell.CanSet('*'), c.light) << c.current;
        EXPECT_EQ(cell.CanSet('X'), c.block) << c.current;
    }
}

TEST(Cell, IsSetAsNotWithAnotherTypeIsReported) {
    testsupport::LogCapture capture;
    // '?' excludes nothing and '.' excludes both pieces. One capture spans the two calls, so the
    // message may come from either.
    EXPECT_FALSE(Cell(0, 0, '?').IsSetAsNot('l'));
    EXPECT_TRUE(Cell(0, 0, '.').IsSetAsNot('b'));
    EXPECT_TRUE(capture.contains("Error: invalid type in IsSetAsNot"));
}

TEST(Cell, CycleStepsThroughTypesAndSkipsPlanets) {
    Cell cell(0, 0, '*');
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(cell.Cycle());
        seen += static_cast<char>(cell.current);
    }
    // Six steps visit six types and end on the starting '*', so cycling loops.
    EXPECT_EQ(seen, "Xlb.?*");

    Cell planet(0, 0, '4');
    EXPECT_FALSE(planet.Cycle());
    EXPECT_EQ(planet.current, '4');
}

TEST(Cell, ClearRaysKeepsEndLengthAndEdgeFlag) {
    Cell cell(0, 0, '*');
    cell.rays[DIR_UP] = {2.5f, 2.5f, true};
    cell.lightArrives[DIR_DOWN] = true;
    cell.ClearRays();
    EXPECT_EQ(cell.rays[DIR_UP].length, 0.0f);
    EXPECT_EQ(cell.rays[DIR_UP].endLength, 2.5f);
    EXPECT_TRUE(cell.rays[DIR_UP].reachesEdge);
    EXPECT_FALSE(cell.lightArrives[DIR_DOWN]);
}

}  // namespace

#include "game/model/RC.h"

#include <gtest/gtest.h>

#include "game/model/Level.h"
#include "tests/support/LogCapture.h"

namespace {

std::vector<Coords> CoordsOf(const std::vector<Cell*>& cells) {
    std::vector<Coords> coords;
    for (const Cell* cell : cells) {
        coords.push_back(cell->GetCoords());
    }
    return coords;
}

TEST(RC, CountAndDoubles) {
    struct Case {
        const char* row;
        std::vector<Coords> doubles;
    };
    const Case cases[] = {
        {"*?*X", {{0, 0}, {2, 0}}},
        {"X*X*", {{1, 0}, {3, 0}, {0, 0}, {2, 0}}},
        {"X.X*", {{0, 0}, {2, 0}}},
        {"*.X?", {}},
    };
    for (const Case& c : cases) {
        Level level(c.row, false);
        const RC& row = level.GetRCs()[0];
        EXPECT_EQ(CoordsOf(row.GetDoubles()), c.doubles) << c.row;
    }
    Level level("*?*X", false);
    EXPECT_EQ(level.GetRCs()[0].Count('*'), 2);
    EXPECT_EQ(level.GetRCs()[0].Count('?'), 1);
    EXPECT_EQ(level.GetRCs()[0].Count('l'), 0);
}

TEST(RC, IncoherentPlanetAlongTheLine) {
    // A row: the planet's left and right sides; '?', marks and '.' count as empty.
    struct Case {
        const char* row;
        int planet;  // x of the planet found, or -1
    };
    const Case cases[] = {
        {"*?2?", 2},    // lit on the right only, light on its left
        {"?2?*", -1},   // the light reaches the lit right side
        {"?2X*", 1},    // the block shields the lit side
        {"?2l.", 1},    // no light at all
        {"*b0?", 2},    // light on a dark side
        {"*X0?", -1},   // shielded
        {"*1?2", 3},    // the first planet hides the light from the second
        {"2*?1X2", 5},  // the first two are served, the last faces the edge
        {"00?0", -1},
    };
    for (const Case& c : cases) {
        Level level(c.row, false);
        const Cell* found = level.GetRCs()[0].GetIncoherentPlanet();
        EXPECT_EQ(found == nullptr ? -1 : found->x, c.planet) << c.row;
    }
}

TEST(RC, ColumnsJudgeUpAndDownSides) {
    // A column whose planet is lit downwards ('4') with the light below, then above.
    Level below("? 4 ? *", false);
    EXPECT_EQ(below.GetRCs()[4].GetIncoherentPlanet(), nullptr);
    Level above("* ? 4 ?", false);
    EXPECT_EQ(above.GetRCs()[4].GetIncoherentPlanet(), above.GetCell(0, 2));
    EXPECT_EQ(above.GetRCs()[4]._IsIncoherent(2, -1, DIR_UP), above.GetCell(0, 2));
    EXPECT_EQ(above.GetRCs()[4]._IsIncoherent(2, 1, DIR_DOWN), above.GetCell(0, 2));
}

TEST(RC, TwoLightsOrTwoBlocksAreReportedButJudged) {
    testsupport::LogCapture capture;
    Level level("*X2*X", false);
    EXPECT_EQ(level.GetRCs()[0].GetIncoherentPlanet(), nullptr);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Error: preconditions are not respected for light count",
                                        "Error: preconditions are not respected for light count"}));
}

TEST(RC, CopyOwnsNewCellsMadeFromCurrentTypes) {
    Level level("*b3l", false);
    level.GetCell(0, 0)->solution = 'X';
    RC copy = level.GetRCs()[0].Copy();
    ASSERT_TRUE(copy.ownsCells);
    ASSERT_EQ(copy.cells.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(copy.cells[i], level.GetRCs()[0].cells[i]);
        EXPECT_EQ(copy.cells[i]->GetCoords(), level.GetRCs()[0].cells[i]->GetCoords());
    }
    EXPECT_EQ(copy.cells[0]->solution, '*');
    EXPECT_EQ(copy.cells[1]->solution, '.');
    EXPECT_TRUE(copy.cells[2]->IsPlanet());
    copy.cells[0]->current = '?';
    EXPECT_EQ(level.GetCell(0, 0)->current, '*');

    // Moving hands the cells over; only the last owner frees them (checked by the sanitizer).
    RC moved = std::move(copy);
    EXPECT_TRUE(moved.ownsCells);
    EXPECT_EQ(moved.cells.size(), 4u);
}

TEST(RC, UnknownKindIsReported) {
    testsupport::LogCapture capture;
    const RC rc('Z', 0, {}, false);
    EXPECT_EQ(rc.kind, 'Z');
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Error: invalid param"});
}

}  // namespace

/*
 * Covers the grid's basic vocabulary: Coords with its stroke between two cells, its order and its
 * text, and the helpers that turn a Direction into an offset, an opposite and a sprite angle. y
 * grows downwards, so down is {0, 1}. Bad input gives a fixed result, and the stroke also logs an
 * error.
 */
#include "game/model/Coords.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/model/Direction.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(Coords, StrokeRunsAlongTheRowFirst) {
    struct Case {
        Coords from, to;
        std::vector<Coords> expected;
    };
    // When the x values differ the stroke stays on the starting row: {1, 1} to {4, 3} ends at {4,
    // 1}. A column is followed only when x is equal.
    const Case cases[] = {
        {{1, 1}, {4, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{2, 5}, {2, 1}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        {{3, 0}, {1, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {{4, 4}, {4, 4}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        // The leftover entry shows that the list is replaced, not appended to.
        std::vector<Coords> out{{9, 9}};
        c.from.FindListOfCoordsInLine(c.to, out);
        EXPECT_EQ(out, c.expected) << c.from << " to " << c.to;
    }
}

TEST(Coords, StrokeWithAnInvalidEndIsEmptyAndReported) {
    for (const auto& [from, to] : {std::pair{Coords::Invalid, Coords{1, 1}}, std::pair{Coords{1, 1}, Coords::Invalid}}) {
        testsupport::LogCapture capture;
        std::vector<Coords> out{{0, 0}};
        from.FindListOfCoordsInLine(to, out);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"Error: Invalid parameters"});
    }
}

TEST(Coords, OrderedByXThenYAndPrinted) {
    const std::set<Coords> ordered{{1, 0}, {0, 5}, {0, 2}};
    EXPECT_EQ(std::vector<Coords>(ordered.begin(), ordered.end()), (std::vector<Coords>{{0, 2}, {0, 5}, {1, 0}}));
    std::ostringstream text;
    text << Coords{3, 0};
    EXPECT_EQ(text.str(), "X:3 Y:0");
    EXPECT_EQ(Coords::Invalid.x, INT32_MIN);
    EXPECT_EQ(Coords::Invalid.y, INT32_MIN);
}

TEST(Direction, TableAndOutOfRangeValues) {
    struct Case {
        int d;
        Coords coords;
        int opposite;
        float angle;
        bool horizontal;
    };
    // Values 0 to 3 are left, right, down and up; 7 and 9 fall back to the offset of left,
    // opposite 0 and angle 0.
    const Case cases[] = {
        {0, {-1, 0}, 1, -90.0f, true}, {1, {1, 0}, 0, 90.0f, true},  {2, {0, 1}, 3, 180.0f, false},
        {3, {0, -1}, 2, 0.0f, false},  {7, {-1, 0}, 0, 0.0f, false}, {9, {-1, 0}, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        const auto d = static_cast<Direction>(c.d);
        EXPECT_EQ(GetCoords(d), c.coords) << c.d;
        EXPECT_EQ(GetOpposite(d), c.opposite) << c.d;
        EXPECT_EQ(GetSpriteAngle(d), c.angle) << c.d;
        EXPECT_EQ(IsHorizontal(d), c.horizontal) << c.d;
        if (c.d < 4) {
            EXPECT_EQ((Coords{GetXDisplacement(d), GetYDisplacement(d)}), c.coords) << c.d;
        }
    }
}

TEST(Direction, AllDirectionsIsOneListLeftRightUpDown) {
    EXPECT_EQ(&AllDirections(), &AllDirections());
    // This is not the numeric order: up has value 3 and comes before down with 2, so a list index
    // is no Direction value.
    EXPECT_EQ(AllDirections(), (std::vector<Direction>{DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}));
}

}  // namespace

#include "tools/levelgen/SolutionCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/RandomLevel.h"

// The exact search that proves the shipped levels unique, against the model tests' plain
// backtracking count on small grids, where that count is quick.
namespace {

struct RandomGrids {
    int size;
    double planetShare;
    bool digitsFromPieces;  // false: planets with random digits, often without any solution
};

const RandomGrids CASES[] = {
    {4, 0.2, true}, {4, 0.5, false}, {5, 0.1, true}, {5, 0.3, true},
    {5, 0.4, false}, {6, 0.15, true}, {6, 0.3, false}, {7, 0.25, true},
};

testlevels::Grid RandomGrid(const RandomGrids& kind, std::mt19937& random) {
    testlevels::Grid grid = testlevels::RandomPieces(kind.size, random);
    std::bernoulli_distribution planet(kind.planetShare);
    std::uniform_int_distribution<int> digit(0, 8);
    for (std::string& row : grid) {
        for (char& c : row) {
            if (c == '.' && planet(random)) c = static_cast<char>('0' + digit(random));
        }
    }
    if (kind.digitsFromPieces) testlevels::ComputeDigits(grid);
    return grid;
}

std::vector<std::string> SortedCells(const std::vector<testlevels::Grid>& grids) {
    std::vector<std::string> cells;
    for (const testlevels::Grid& grid : grids) cells.push_back(testlevels::CellsString(grid));
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<std::string> SortedCells(const std::vector<SolutionGrid>& grids) {
    std::vector<std::string> cells;
    for (const SolutionGrid& grid : grids) cells.push_back(grid.GetCellsString());
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(SolutionCounter, FindsExactlyTheSolutionsOfAPlainCount) {
    constexpr int LIMIT = 100000;
    std::mt19937 random(42);
    int withOne = 0;
    int withSeveral = 0;
    int withNone = 0;
    for (const RandomGrids& kind : CASES) {
        for (int i = 0; i < 25; ++i) {
            const testlevels::Grid grid = RandomGrid(kind, random);
            const std::string cells = testlevels::CellsString(grid);
            testlevels::SolutionCounter plain(grid, LIMIT, 100000000);
            ASSERT_TRUE(plain.Run()) << cells;
            SolutionCounter counter(SolutionGrid::FromCellsString(cells), LIMIT, 100000000);
            ASSERT_TRUE(counter.Run()) << cells;
            ASSERT_EQ(SortedCells(counter.Solutions()), SortedCells(plain.Solutions())) << cells;
            const int count = counter.Count();
            withNone += count == 0;
            withOne += count == 1;
            withSeveral += count > 1;
        }
    }
    // The cases must reach all three answers, or the comparison proves little.
    EXPECT_GT(withNone, 0);
    EXPECT_GT(withOne, 0);
    EXPECT_GT(withSeveral, 0);
}

TEST(SolutionCounter, StopsAtItsLimitOrItsBudget) {
    // Without planets every pair of a light and a block permutation is a solution.
    const SolutionGrid empty(6);
    SolutionCounter limited(empty, 3, 100000000);
    EXPECT_TRUE(limited.Run());
    EXPECT_EQ(limited.Count(), 3);

    SolutionCounter starved(empty, 1000000, 50);
    EXPECT_FALSE(starved.Run());
    EXPECT_LT(starved.Count(), 1000000);

    SolutionCounter tooLarge(SolutionGrid(SolutionCounter::MAX_SIZE + 1), 2, 100000000);
    EXPECT_FALSE(tooLarge.Run());
}

}  // namespace

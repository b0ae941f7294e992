#include <gtest/gtest.h>

#include <random>

#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "tests/support/RandomLevel.h"
#include "tests/game/model/StepText.h"

// From the empty board of a random level with a unique solution, every step the solver takes
// agrees with that solution, and a board it fills completely is correct. On every board passed
// on the way, each rule on its own must agree with the solution too.
namespace {

// 300 levels in all; fewer of the large ones, whose uniqueness proofs cost the most.
int LevelsForSize(int size) { return size <= 8 ? 40 : size <= 10 ? 30 : 20; }

bool Contradicts(const SolveStep& step, const Cell& cell) {
    switch (step.type) {
        case CT_LIGHT:
        case CT_BLOCK: return cell.solution != step.type;
        case CT_NOT_LIGHT: return cell.solution == CT_LIGHT;
        case CT_NOT_BLOCK: return cell.solution == CT_BLOCK;
        default: return true;
    }
}

class SolverProperty : public ::testing::TestWithParam<int> {};

TEST_P(SolverProperty, StepsAgreeWithTheUniqueSolution) {
    const int size = GetParam();
    int solved = 0;
    for (int index = 0; index < LevelsForSize(size); ++index) {
        std::mt19937 random(static_cast<unsigned>(size * 1000 + index));
        const testlevels::Grid solution = testlevels::MakeUniqueLevel(size, random);
        ASSERT_FALSE(solution.empty()) << "size " << size << " level " << index;
        const std::string cells = testlevels::CellsString(solution);

        Level level(cells, true);
        Solver solver(&level);
        // Each step changes a cell, and a cell changes at most twice.
        const int maxRounds = 2 * size * size + 1;
        int rounds = 0;
        for (std::vector<SolveStep> steps = solver.SolveOne(ANY_ALGO); !steps.empty(); steps = solver.SolveOne(ANY_ALGO)) {
            ASSERT_LT(++rounds, maxRounds) << cells;
            for (int rule = 0; rule < SOLVE_ALGO_COUNT; ++rule) {
                for (const SolveStep& step : solver.SolveOne(static_cast<SolveAlgo>(rule))) {
                    const Cell* cell = level.GetCell(step.coords);
                    ASSERT_NE(cell, nullptr) << cells;
                    ASSERT_FALSE(cell->IsPlanet()) << cells;
                    ASSERT_FALSE(Contradicts(step, *cell))
                        << cells << "\nboard " << level.GetCellsString() << "\nstep " << steptext::Describe(step);
                }
            }
            const std::string before = level.GetCellsString();
            level.Apply(steps);
            ASSERT_NE(level.GetCellsString(), before) << cells;
        }
        int lights = 0;
        int blocks = 0;
        const bool correct = level.IsCorrect(lights, blocks);
        if (lights == size && blocks == size) {
            EXPECT_TRUE(correct) << cells;
            ++solved;
        }
    }
    // Rules that never decide anything would pass the checks above trivially.
    EXPECT_GT(solved, 0) << "size " << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolverProperty, ::testing::Range(4, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string("Size").append(std::to_string(info.param)); });

}  // namespace

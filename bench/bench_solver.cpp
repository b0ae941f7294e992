#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/play/Hint.h"
#include "tests/support/RandomLevel.h"

// The step solver on random levels with a unique solution, sizes 4 to 12: one step on the empty
// board, on a half-solved board and on a board where no rule applies, a whole solve, and the hint.
namespace {

struct HintAccess : Hint {
    using Hint::_ShowHint;
};

struct Boards {
    std::string solution;
    std::string empty;
    std::string halfSolved;
    // Every line open and no planet: each rule searches the whole board and finds nothing.
    std::string noRule;
};

std::vector<std::vector<SolveStep>> SolveAll(Level& level) {
    std::vector<std::vector<SolveStep>> rounds;
    Solver solver(&level);
    for (auto steps = solver.SolveOne(ANY_ALGO); !steps.empty(); steps = solver.SolveOne(ANY_ALGO)) {
        level.Apply(steps);
        rounds.push_back(steps);
    }
    return rounds;
}

const Boards& BoardsOfSize(int size) {
    static std::map<int, Boards> cache;
    auto found = cache.find(size);
    if (found != cache.end()) {
        return found->second;
    }
    std::mt19937 random(static_cast<unsigned>(size * 7919));
    Boards boards;
    boards.solution = testlevels::CellsString(testlevels::MakeUniqueLevel(size, random));
    Level level(boards.solution, true);
    boards.empty = level.GetCellsString();
    const size_t rounds = SolveAll(level).size();
    level.Reset();
    Solver solver(&level);
    for (size_t i = 0; i < rounds / 2; ++i) {
        level.Apply(solver.SolveOne(ANY_ALGO));
    }
    boards.halfSolved = level.GetCellsString();
    boards.noRule = testlevels::CellsString(testlevels::Grid(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '?')));
    return cache.emplace(size, boards).first->second;
}

void SolveOneOn(benchmark::State& state, const std::string& board) {
    Level level(board, false);
    Solver solver(&level);
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.SolveOne(ANY_ALGO));
    }
}

void BM_SolveOneEmpty(benchmark::State& state) { SolveOneOn(state, BoardsOfSize(static_cast<int>(state.range(0))).empty); }
void BM_SolveOneHalfSolved(benchmark::State& state) {
    SolveOneOn(state, BoardsOfSize(static_cast<int>(state.range(0))).halfSolved);
}
void BM_SolveOneNoRule(benchmark::State& state) {
    SolveOneOn(state, BoardsOfSize(static_cast<int>(state.range(0))).noRule);
}

void BM_WholeSolve(benchmark::State& state) {
    Level level(BoardsOfSize(static_cast<int>(state.range(0))).solution, true);
    size_t rounds = 0;
    for (auto _ : state) {
        level.Reset();
        rounds = SolveAll(level).size();
    }
    state.counters["rounds"] = static_cast<double>(rounds);
}

void HintOn(benchmark::State& state, const std::string& solution, const std::string& board) {
    Level level(solution, true);
    for (size_t i = 0, cell = 0; i < board.size(); ++i) {
        if (board[i] != ' ') {
            level.GetCells()[cell++]->current = board[i];
        }
    }
    level.ComputeRaysLocations();
    const auto onCell = [](Coords, HLMode, CType) {};
    const auto onRC = [](RC&, HLMode) {};
    const auto onText = [](const char*, RC*, CType) {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(HintAccess::_ShowHint(&level, onCell, onRC, onText, HINT_BUTTON));
    }
}

void BM_HintEmpty(benchmark::State& state) {
    const Boards& boards = BoardsOfSize(static_cast<int>(state.range(0)));
    HintOn(state, boards.solution, boards.empty);
}
void BM_HintHalfSolved(benchmark::State& state) {
    const Boards& boards = BoardsOfSize(static_cast<int>(state.range(0)));
    HintOn(state, boards.solution, boards.halfSolved);
}

void BM_HintNoRule(benchmark::State& state) {
    // Built here rather than with BoardsOfSize, whose unique levels take long to make above 12.
    const size_t size = static_cast<size_t>(state.range(0));
    const std::string noRule = testlevels::CellsString(testlevels::Grid(size, std::string(size, '?')));
    HintOn(state, noRule, noRule);
}

BENCHMARK(BM_SolveOneEmpty)->DenseRange(4, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveOneHalfSolved)->DenseRange(4, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveOneNoRule)->DenseRange(4, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeSolve)->DenseRange(4, 12)->Unit(benchmark::kMicrosecond);
// A level as a crafted pack line may bring one: any square board that passes the pack check
// (a light and a block in every row and column, planets here and there), not necessarily with
// a unique solution. Up to the largest side a pack may hold (Level::MAX_SIDE) and beyond it:
// the first hint on the empty board is what the side limit keeps well under a millisecond.
void BM_HintOnPackLevel(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    std::mt19937 random(static_cast<unsigned>(size));
    testlevels::Grid grid = testlevels::RandomPieces(size, random);
    for (int planet = 0; planet < size; ++planet) {
        std::string& row = grid[std::uniform_int_distribution<size_t>(0, grid.size() - 1)(random)];
        const size_t x = std::uniform_int_distribution<size_t>(0, row.size() - 1)(random);
        if (row[x] == '.') {
            row[x] = '0';
        }
    }
    testlevels::ComputeDigits(grid);
    const std::string solution = testlevels::CellsString(grid);
    HintOn(state, solution, Level(solution, true).GetCellsString());
}

BENCHMARK(BM_HintEmpty)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintHalfSolved)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintNoRule)->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintOnPackLevel)->Arg(12)->Arg(16)->Arg(24)->Arg(32)->Arg(48)->Arg(64)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

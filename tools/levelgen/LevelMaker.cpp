/*
 * Builds a level in three steps that share one random source: RandomPieces fixes the solution,
 * Complete adds planets until it can be found and is the only one, and Thin removes planets that
 * are not needed. The pieces stay put after the first step; later steps only swap cells between
 * empty and planet. Digits depend on the whole line, so ComputeDigits must follow each change
 * before the grid is solved or counted.
 */
#include "tools/levelgen/LevelMaker.h"

#include <vector>

#include "tools/levelgen/SolutionCounter.h"
#include "tools/levelgen/SolveTrace.h"

SolutionGrid LevelMaker::RandomPieces(int size) {
    std::vector<int> lights(static_cast<size_t>(size));
    std::vector<int> blocks(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        lights[i] = blocks[i] = i;
    }
    m_random.Shuffle(lights);
    // Each row's block goes to a column other than the row's light.
    bool clash = size > 1;
    // The whole block order is drawn again on a clash. Lights {2,0,1} with blocks {0,1,2} pass,
    // while blocks {2,1,0} clash in row 0. Size 1 has no clash-free order, so it must not enter
    // the loop.
    while (clash) {
        m_random.Shuffle(blocks);
        clash = false;
        for (int y = 0; y < size && !clash; ++y) {
            clash = lights[y] == blocks[y];
        }
    }
    SolutionGrid grid(size);
    for (int y = 0; y < size; ++y) {
        grid.Set(lights[y], y, '*');
        grid.Set(blocks[y], y, 'X');
    }
    return grid;
}

bool LevelMaker::_PickPlanetSpot(const SolutionGrid& grid, const std::function<bool(int x, int y)>& wanted, int& x,
                                 int& y) {
    const int size = grid.GetSize();
    std::vector<int> spots;
    for (int cy = 0; cy < size; ++cy) {
        for (int cx = 0; cx < size; ++cx) {
            if (grid.At(cx, cy) == '.' && wanted(cx, cy)) spots.push_back(cy * size + cx);
        }
    }
    if (spots.empty()) {
        return false;
    }
    // A spot packs both coordinates: with size 5, spot 13 is x = 3, y = 2.
    const int spot = spots[static_cast<size_t>(m_random.Below(static_cast<int>(spots.size())))];
    x = spot % size;
    y = spot / size;
    return true;
}

bool LevelMaker::Complete(SolutionGrid& grid, double density) {
    const int size = grid.GetSize();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The '0' only marks a planet; ComputeDigits replaces it with the real digit.
            if (grid.At(x, y) == '.' && m_random.Chance(density)) grid.Set(x, y, '0');
        }
    }
    // Each round turns one empty cell into a planet.
    for (int round = 0; round <= size * size; ++round) {
        grid.ComputeDigits();
        int x = 0;
        int y = 0;
        const SolveTrace trace(grid.GetCellsString());
        if (!trace.IsSolved()) {
            // The final board is the cells string of the solver's last board.
            const std::string& board = trace.GetFinalBoard();
            // Rows in the string are separated by a space, hence size + 1: with size 4, cell (2,
            // 1) is at 1 * 5 + 2 = 7.
            auto undecided = [&](int cx, int cy) { return board[static_cast<size_t>(cy * (size + 1) + cx)] != '.'; };
            if (!_PickPlanetSpot(grid, undecided, x, y)) return false;
        } else {
            SolutionCounter counter(grid, 2, NODE_BUDGET);
            if (!counter.Run()) return false;
            if (counter.Count() == 1) return true;
            const SolutionGrid& other = counter.Solutions()[0] == grid ? counter.Solutions()[1] : counter.Solutions()[0];
            // Both solutions have the same planets, so where this grid is empty the other can only
            // hold a piece. A planet there rules that solution out.
            auto differs = [&](int cx, int cy) { return other.At(cx, cy) != '.'; };
            if (!_PickPlanetSpot(grid, differs, x, y)) return false;
        }
        grid.Set(x, y, '0');
    }
    return false;
}

bool LevelMaker::IsUnique(const SolutionGrid& grid) {
    SolutionCounter counter(grid, 2, NODE_BUDGET);
    return counter.Run() && counter.Count() == 1;
}

// One greedy pass: an accepted removal becomes the base for the next, and a refused planet is not
// tried again.
void LevelMaker::Thin(SolutionGrid& grid, const Accept& accept) {
    const int size = grid.GetSize();
    std::vector<int> planets;
    for (int i = 0; i < size * size; ++i) {
        if (SolutionGrid::IsPlanet(grid.At(i % size, i / size))) planets.push_back(i);
    }
    m_random.Shuffle(planets);
    for (int spot : planets) {
        SolutionGrid thinner = grid;
        thinner.Set(spot % size, spot / size, '.');
        // A removed planet may have shaded another one: the row "*10" becomes "*.1", the last
        // planet now being lit from the left.
        thinner.ComputeDigits();
        // The exact search costs less than a solve, and most removals end uniqueness.
        if (!IsUnique(thinner)) {
            continue;
        }
        const SolveTrace trace(thinner.GetCellsString());
        if (trace.IsSolved() && accept(thinner, trace)) {
            grid = thinner;
        }
    }
}

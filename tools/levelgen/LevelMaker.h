#pragma once

#include <functional>
#include <string>

#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/SolutionGrid.h"

class SolveTrace;

// Makes levels: places the lights and blocks, then planets until the step solver solves the
// level from the empty board and an exact search finds no second solution.
class LevelMaker {
public:
    // A search for a second solution that takes more nodes than this gives the level up.
    static constexpr long NODE_BUDGET = 2000000;

    using Accept = std::function<bool(const SolutionGrid&, const SolveTrace&)>;

    explicit LevelMaker(LevelRandom& random) : m_random(random) {}

    // One light and one block in every row and column, never on the same cell.
    SolutionGrid RandomPieces(int size);
    // Turns each empty cell into a planet with the given probability, then adds planets where
    // the step solver gets stuck or where a second solution differs, until the level is sound.
    // False when that fails; the grid is then unusable.
    bool Complete(SolutionGrid& grid, double density);
    // Takes planets away, in random order, each time the level stays sound and is accepted.
    void Thin(SolutionGrid& grid, const Accept& accept);

    // Exactly one solution, by exhaustive search (false when the search gives up).
    static bool IsUnique(const SolutionGrid& grid);

private:
    // A random empty cell (of the solution) that the board has not decided ('?', 'l' or 'b'),
    // or that another solution holds a piece on; false when there is none.
    bool _PickPlanetSpot(const SolutionGrid& grid, const std::function<bool(int x, int y)>& wanted, int& x, int& y);

    LevelRandom& m_random;
};

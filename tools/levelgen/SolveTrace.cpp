/*
 * Plays a level with the step solver until no rule applies or the round limit is reached; both
 * constructors go through _Run, which leaves the outcome in the members that the getters return.
 */
#include "tools/levelgen/SolveTrace.h"

#include <vector>

#include "game/model/Level.h"
#include "game/model/Solver.h"

SolveTrace::SolveTrace(const std::string& cells) { _Run(cells, nullptr); }

SolveTrace::SolveTrace(const std::string& cells, const std::string& startBoard) { _Run(cells, &startBoard); }

// When a board is refused or the two cell counts differ, this returns early and the members keep
// their defaults: unsolved, an empty final board and zero rounds.
void SolveTrace::_Run(const std::string& cells, const std::string* startBoard) {
    Level level;
    if (!level.Init(cells, true)) {
        return;
    }
    if (startBoard != nullptr) {
        Level start;
        if (!start.Init(*startBoard, false) || start.GetCells().size() != level.GetCells().size()) {
            return;
        }
        for (size_t i = 0; i < level.GetCells().size(); ++i) {
            if (!level.GetCells()[i]->IsPlanet()) {
                level.GetCells()[i]->current = start.GetCells()[i]->current;
            }
        }
    }
    Solver solver(&level);
    // Every round changes at least one cell, and a cell changes at most twice.
    const int maxRounds = 2 * static_cast<int>(level.GetCells().size()) + 1;
    // A level of 25 cells gets at most 51 rounds.
    for (int round = 0; round < maxRounds; ++round) {
        const std::vector<SolveStep> steps = solver.SolveOne(ANY_ALGO);
        if (steps.empty()) {
            break;
        }
        // A round counts once, under the rule of its first step, however many steps it holds.
        ++m_rounds[steps.front().algo];
        level.Apply(steps);
    }
    int lights = 0;
    int blocks = 0;
    m_solved = level.IsCorrect(lights, blocks);
    m_finalBoard = level.GetCellsString();
}

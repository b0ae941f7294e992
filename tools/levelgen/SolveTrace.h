#pragma once

#include <array>
#include <string>

#include "game/model/SolveAlgo.h"

// A level played by the step solver alone: from the board given, the steps of the first rule
// that applies are applied again and again until no rule applies.
class SolveTrace {
public:
    // From the empty board of the level.
    explicit SolveTrace(const std::string& cells);
    // From a board already holding the current letters given (same shape as cells).
    SolveTrace(const std::string& cells, const std::string& startBoard);

    // Whether the board ended with exactly the solution's lights and blocks.
    bool IsSolved() const { return m_solved; }
    // The board where the solver stopped.
    const std::string& GetFinalBoard() const { return m_finalBoard; }
    // How many rounds each rule supplied the steps of.
    const std::array<int, SOLVE_ALGO_COUNT>& GetRounds() const { return m_rounds; }

private:
    void _Run(const std::string& cells, const std::string* startBoard);

    bool m_solved = false;
    std::string m_finalBoard;
    std::array<int, SOLVE_ALGO_COUNT> m_rounds{};
};

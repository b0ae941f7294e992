#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/model/SolveAlgo.h"

// A pack as it goes into the pack file, with what the generator learnt about each level.
struct GeneratedPack {
    struct Level {
        std::string cells;
        int diff = 0;
        int size = 0;
        // Rounds of each rule in the step-solver solve from the empty board.
        std::array<int, SOLVE_ALGO_COUNT> rounds{};
    };

    std::string id;
    std::string name;
    bool daily = false;
    // Display data of a classic pack.
    double scale = 1.0;
    std::array<int, 3> color{255, 255, 255};
    std::vector<Level> levels;
};

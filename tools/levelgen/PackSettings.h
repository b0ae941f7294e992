#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/progress/LevelDiff.h"

// What one pack of a settings file asks for: its display data, the tutorial levels it opens
// with, and groups of levels of one size and difficulty band, in the order they are played.
struct PackSettings {
    struct Group {
        int size = 0;
        LevelDiff band = LEVEL_DIFF_EASY;
        int count = 0;
    };
    struct TutorialLevel {
        int size = 4;
        // The cells the player decides, as (x, y); every other cell is shown solved.
        std::vector<std::array<int, 2>> cellsToSet;
        // The pieces the input bar offers: "*" lights only, "*X" lights and blocks.
        std::string pieces;
        // Rules the solve from the pre-filled board must use.
        std::vector<int> uses;
    };

    std::string id;
    std::string name;
    double scale = 1.0;
    std::array<int, 3> color{255, 255, 255};
    std::vector<TutorialLevel> tutorial;
    std::vector<Group> groups;
};

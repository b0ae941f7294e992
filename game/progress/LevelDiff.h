#pragma once

#include <cstdint>

// A level's difficulty band, from the "diff" of its pack line.
enum LevelDiff : std::int32_t {
    LEVEL_DIFF_EASY = 1,
    LEVEL_DIFF_MEDIUM = 2,
    LEVEL_DIFF_HARD = 3,
};

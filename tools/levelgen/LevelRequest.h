#pragma once

#include "game/progress/LevelDiff.h"
#include "tools/levelgen/PackSettings.h"

// One level to make: its size and band, and for a tutorial level what the tutorial needs of it.
struct LevelRequest {
    int size = 0;
    LevelDiff band = LEVEL_DIFF_EASY;
    const PackSettings::TutorialLevel* tutorial = nullptr;
};

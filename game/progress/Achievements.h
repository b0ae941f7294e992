#pragma once

#include "game/progress/LevelDiff.h"
#include "kzlib/core/kzManager.h"

class LevelStats;
struct kzAchievement;

// What each achievement id means: checks every achievement against the main save data once
// the platform's achievement data has arrived and again after every completed level.
class Achievements : public kzManager {
public:
    void Install() override;

    void Loaded();
    // Called with the completed level's grid width and difficulty and the attempt's counters.
    void CheckAll(int width, LevelDiff diff, LevelStats* stats);
    void _CheckAch(kzAchievement& achievement, int width, LevelDiff diff, LevelStats* stats);
};

// The first number of the "size" parameter (7 for "7x7"); 0 when there is none.
int _GetSizeFromParam(kzAchievement& achievement);

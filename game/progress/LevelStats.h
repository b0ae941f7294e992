#pragma once

#include "kzlib/save/kzSerializable.h"

// The counters of one attempt at a level.
class LevelStats : public kzSerializable {
public:
    // A level's time is kept within this (99 hours, 59 minutes and 59 seconds): a stored time
    // beyond it, below 0 or not a number would not convert to whole seconds. The save brings a
    // loaded time into it, the statistics show it within it.
    static constexpr float MAX_TIME = 359999.0f;

    LevelStats();

    void Reset();
    // The time within 0 and MAX_TIME, 0 for what is not a number.
    static float ClampTime(float seconds);

    float time = 0;  // seconds
    int undos = 0;
    int hints = 0;
    int showErrors = 0;
    bool usedIndicators = false;
};

#pragma once

#include "kzlib/save/kzSerializable.h"

// The counters of one attempt at a level.
class LevelStats : public kzSerializable {
public:
    LevelStats();

    void Reset();

    float time = 0;  // seconds
    int undos = 0;
    int hints = 0;
    int showErrors = 0;
    bool usedIndicators = false;
};

/*
 * Keeps a countdown of levels and two flags for the rating prompt, serialized through
 * kzSerializable.
 */
#pragma once

#include "kzlib/save/kzSerializable.h"

// The rate-the-game prompt's saved state.
class RateUsData : public kzSerializable {
public:
    static constexpr int LEVELS_BEFORE_FIRST_DISPLAY = 23;

    RateUsData();

    void Clear();

    bool rated = false;
    int levelsToCompleteUntilDisplay = LEVELS_BEFORE_FIRST_DISPLAY;
    bool refusedForever = false;
};

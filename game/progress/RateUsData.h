#pragma once

#include "kzlib/save/kzSerializable.h"

// The rate-the-game prompt's saved state.
class RateUsData : public kzSerializable {
public:
    static constexpr int LEVELS_BEFORE_FIRST_DISPLAY = 23;

    RateUsData();

    // The saved fields only.
    void Clear();

    bool rated = false;
    int levelsToCompleteUntilDisplay = LEVELS_BEFORE_FIRST_DISPLAY;
    bool refusedForever = false;
    // This run only: never saved, so every start of the game begins them afresh.
    bool laterThisRun = false;
    int levelsThisRun = 0;
};

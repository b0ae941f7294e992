/*
 * Registers the three saved fields by name; Clear restores their defaults and leaves the this-run
 * fields alone.
 */
#include "game/progress/RateUsData.h"

RateUsData::RateUsData() {
    _AddField("Rated", rated);
    _AddField("LevelsToCompleteUntilDisplay", levelsToCompleteUntilDisplay);
    _AddField("RefusedForever", refusedForever);
}

void RateUsData::Clear() {
    rated = false;
    refusedForever = false;
    levelsToCompleteUntilDisplay = LEVELS_BEFORE_FIRST_DISPLAY;
}

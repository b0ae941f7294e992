/*
 * Registers the options, the counters and the nested tip list for saving, then starts from the
 * defaults that Reset can restore later.
 */
#include "game/progress/GamePlayData.h"

GamePlayData::GamePlayData() {
    _AddField("_graphics_option", graphicsOption);
    _AddField("_nb_levels_using_indicators", nbLevelsUsingIndicators);
    _AddField("_nb_show_errors_used", nbShowErrorsUsed);
    _AddField("_nb_hints_used", nbHintsUsed);
    _AddField("_imperial", imperial);
    _AddField("_high_contrast", highContrast);
    _AddField("DYKSave", dykSave);
    Reset();
}

void GamePlayData::Reset() {
    graphicsOption = 0;
    nbLevelsUsingIndicators = 0;
    nbHintsUsed = 0;
    nbShowErrorsUsed = 0;
    imperial = false;
    highContrast = false;
    // Emptying the list makes every tip index allowed again.
    dykSave.Reset();
}

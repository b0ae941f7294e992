/*
 * Registers one attempt's counters for saving, resets them and limits times.
 */
#include "game/progress/LevelStats.h"

#include <algorithm>
#include <cmath>

LevelStats::LevelStats() {
    _AddField("_time", time);
    _AddField("_undos", undos);
    _AddField("_hints", hints);
    _AddField("_show_errors", showErrors);
    _AddField("_used_indicators", usedIndicators);
}

void LevelStats::Reset() {
    time = 0;
    undos = 0;
    hints = 0;
    showErrors = 0;
    usedIndicators = false;
}

// NaN is tested first because its comparisons inside std::clamp are all false, which would return
// it unchanged.
float LevelStats::ClampTime(float seconds) { return std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, MAX_TIME); }

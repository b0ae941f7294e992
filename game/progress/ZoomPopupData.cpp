/*
 * Binds the zoom prompt's fields to their save keys; Clear also resets shownThisRun, which has no
 * key.
 */
#include "game/progress/ZoomPopupData.h"

ZoomPopupData::ZoomPopupData() {
    _AddField("_sizes_played", sizesPlayed);
    _AddField("_successive_levels_without_zoom", successiveLevelsWithoutZoom);
    _AddField("_times_displayed_hint", timesDisplayedHint);
}

void ZoomPopupData::Clear() {
    sizesPlayed.clear();
    successiveLevelsWithoutZoom = 0;
    timesDisplayedHint = 0;
    shownThisRun = false;
}

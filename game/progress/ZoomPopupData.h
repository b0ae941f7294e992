#pragma once

#include <list>

#include "kzlib/save/kzSerializable.h"

// The zoom prompt's saved state.
class ZoomPopupData : public kzSerializable {
public:
    ZoomPopupData();

    void Clear();

    std::list<int> sizesPlayed;
    int successiveLevelsWithoutZoom = 0;
    int timesDisplayedHint = 0;
    // Not saved: the hint was shown since the app started.
    bool shownThisRun = false;
};

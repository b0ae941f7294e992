/*
 * Groups display options and usage counters with the list of recent tips, which is saved as a
 * nested field of this object.
 */
#pragma once

#include "game/progress/DidYouKnowSave.h"
#include "kzlib/save/kzSerializable.h"

// Play options and lifetime counters.
class GamePlayData : public kzSerializable {
public:
    GamePlayData();

    void Reset();

    int graphicsOption = 0;  // 0 full, 1 reduced animations
    int nbLevelsUsingIndicators = 0;
    int nbHintsUsed = 0;
    int nbShowErrorsUsed = 0;
    bool imperial = false;
    bool highContrast = false;
    DidYouKnowSave dykSave;
};

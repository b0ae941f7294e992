#pragma once

#include <string>

#include "game/progress/LevelState.h"
#include "game/progress/LevelStats.h"
#include "kzlib/save/kzSerializable.h"

class Pack;

// The saved board of one level in progress, with the player's checkpoint and the attempt's
// statistics.
class LevelSave : public kzSerializable {
public:
    explicit LevelSave(Pack* pack = nullptr, int level = -1);

    // The same pack and level.
    bool operator==(const LevelSave& other) const;

    std::string packId;
    int levelId = -1;
    LevelState state;
    LevelState customState;
    LevelStats stats;
};

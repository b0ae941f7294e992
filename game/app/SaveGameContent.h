#pragma once

#include <cstdint>
#include <vector>

#include "kzlib/content/kzContent.h"

// Loads the main save at start-up, before any screen shows, applies what it holds to the
// rest of the game, counts the start and asks the cloud for its copies.
class SaveGameContent : public kzContent {
public:
    SaveGameContent();

    void Load() override;

    // Adopts the snapshot with the most play time when it has more than the main save; a
    // snapshot that is empty, does not read, or holds values out of their ranges never wins.
    static bool UseMostPlayedSave(std::vector<std::vector<uint8_t>>& snapshots);
};

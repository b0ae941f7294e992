#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Saves the progress to the cloud and adopts it back.
class kzCloudSave : public kzManager, public kzSingleton<kzCloudSave> {
public:
    using LoadCallback = std::function<void(std::vector<std::vector<uint8_t>>& snapshots, bool success)>;

    kzCloudSave() = default;

    // Stores the save image as the game's snapshot, described by its play time and completed
    // levels, when a cloud channel is connected and idle; otherwise nothing.
    virtual void SaveToCloud(std::vector<uint8_t>& bytes, float playTime, int completed);
    // False, dropping the callback, without a cloud channel. Otherwise the callback receives
    // the snapshots once, on the main thread, when they arrive.
    virtual bool LoadFromCloud(LoadCallback callback);
};

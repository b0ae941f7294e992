#pragma once

#include <string>
#include <vector>

#include "kzlib/save/kzSerializable.h"

class Pack;
class SaveData;

// The saved progress of one pack: which levels were completed at least once.
class PackSave : public kzSerializable {
public:
    explicit PackSave(Pack* pack = nullptr);

    // The same pack.
    bool operator==(const PackSave& other) const { return packId == other.packId; }

    // Takes the pack's id and one bit per level of the pack (new bits false).
    void Init(Pack* pack);
    int ComputeNbCompletedLevels() const;
    bool IsCompleted() const;
    bool IsLevelCompleted(int level) const;
    std::string ComputeTextProgression() const;
    void _SetCompleted(int level);
    int GetPackUnlockState() const { return 0; }
    // 2 playable, 3 completed, 4 playable with a board in progress, 5 completed with a board
    // in progress.
    int GetLevelUnlockState(int level) const;

    // The save data that last handed this pack save out; not saved.
    SaveData* owner = nullptr;
    std::string packId;
    std::vector<bool> completed;
    std::vector<bool> levelUnlockedWithAds;
    bool started = false;
};

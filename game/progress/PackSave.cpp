/*
 * Keeps one flag per level of a pack and derives counts, progress text and level states from them.
 * Init sizes the flags to the pack, and _SetCompleted turns them on. The level state also depends
 * on the owner, which is asked for a board in progress.
 */
#include "game/progress/PackSave.h"

#include "game/progress/Pack.h"
#include "game/progress/SaveData.h"

PackSave::PackSave(Pack* pack) {
    if (pack) {
        Init(pack);
    }
    _AddField("_pack_id", packId);
    _AddField("_completed", completed);
    _AddField("_started", started);
    _AddField("_level_unlocked_with_ads", levelUnlockedWithAds);
}

void PackSave::Init(Pack* pack) {
    packId = pack->GetId();
    // Existing bits survive: going from 3 to 5 levels adds two false ones, while a shorter pack
    // drops the bits at the end.
    completed.resize(static_cast<size_t>(pack->GetNbLevels()), false);
    levelUnlockedWithAds.resize(static_cast<size_t>(pack->GetNbLevels()), false);
}

int PackSave::ComputeNbCompletedLevels() const {
    int n = 0;
    for (bool bit : completed) {
        n += bit ? 1 : 0;
    }
    return n;
}

bool PackSave::IsCompleted() const {
    return ComputeNbCompletedLevels() == static_cast<int>(completed.size());
}

bool PackSave::IsLevelCompleted(int level) const {
    return level >= 0 && level < static_cast<int>(completed.size()) && completed[static_cast<size_t>(level)];
}

std::string PackSave::ComputeTextProgression() const {
    return std::to_string(ComputeNbCompletedLevels()) + "/" + std::to_string(completed.size());
}

void PackSave::_SetCompleted(int level) {
    if (level >= 0 && level < static_cast<int>(completed.size())) {
        completed[static_cast<size_t>(level)] = true;
    }
}

int PackSave::GetLevelUnlockState(int level) const {
    int state = 2;
    if (IsLevelCompleted(level)) {
        state += 1;
    }
    // Without an owner no board can be looked up, so the state stays 2 or 3.
    if (owner && owner->_GetExistingLevelSave(packId, level)) {
        state += 2;
    }
    return state;
}

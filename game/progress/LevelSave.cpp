/*
 * Ties two boards and the attempt's counters to a pack id and level number, which alone decide
 * equality; without a pack the id stays empty.
 */
#include "game/progress/LevelSave.h"

#include "game/progress/Pack.h"

LevelSave::LevelSave(Pack* pack, int level) : levelId(level) {
    if (pack) {
        packId = pack->GetId();
    }
    _AddField("_pack_id", packId);
    _AddField("_level_id", levelId);
    _AddField("_state", state);
    _AddField("_custom_state", customState);
    _AddField("_stats", stats);
}

bool LevelSave::operator==(const LevelSave& other) const {
    return packId == other.packId && levelId == other.levelId;
}

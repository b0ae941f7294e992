/*
 * Holds the player's progress and settings, registers them as saved fields and repairs what a load
 * brings in. LoadGame reads the fields, checks packs, boards and values in that order, and only
 * then lets SaveGame write. During play, GetPackSave and GetLevelSave find or create records, and
 * AddCompletedLevel marks levels and raises the counts per size. Packs resolves the ids and
 * supplies the bounds; when it is absent or one of its files failed to load, the checks keep what
 * they cannot judge.
 */
#include "game/progress/SaveData.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "game/model/Level.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWMultiWrapper.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/ui/kzGraphics.h"

SaveData* SaveData::Main = nullptr;

namespace {

// Daily pack saves kept: the fourteen days the menus show, plus a margin.
int DailyPackSaveLimit(const Packs& packs) {
    // With three packs a day this is 3 * 14 + 2 = 44.
    return packs.GetPacksPerDay() * Packs::DAYS_SHOWN + 2;
}

// A damaged or edited save may name any number of days, and a dated daily pack is made for
// each one looked up: keep the saves of the newest dated packs only, as many packs as the
// trimming of GetPackSave ever leaves, before any pack is made for them. Saves of other packs
// stay.
template <typename Save>
void KeepNewestDailyPacks(std::list<Save>& saves, size_t keep) {
    std::vector<std::pair<int, std::string>> found;
    std::set<std::string> ids;
    for (const Save& save : saves) {
        int day = 0;
        int index = 0;
        // Each id counts once, so repeated records, or several boards of one pack, take up a
        // single place. Ids that are not of the dated form never enter the list and so are never
        // dropped.
        if (Packs::_ExtractIdAndPackPerDayFromDailyId(save.packId, day, index, false) && ids.insert(save.packId).second) {
            found.emplace_back(day, save.packId);
        }
    }
    if (found.size() <= keep) {
        return;
    }
    // Newest first: with keep at 2, days 5, 9 and 7 become 9, 7, 5 and the pack of day 5 goes. The
    // stable sort leaves packs of one day in the order of the saves.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::set<std::string> dropped;
    for (size_t i = keep; i < found.size(); ++i) {
        dropped.insert(found[i].second);
    }
    // Removal goes by id, so all the records of a dropped pack leave together.
    saves.remove_if([&](const Save& save) { return dropped.count(save.packId) > 0; });
}

// Saves of dated daily packs of days that never were or are still to come (an edited save, or
// a clock that was set ahead) go: they could only push out the saves of days really played.
template <typename Save>
void DropUnplayableDailyDays(std::list<Save>& saves, const Packs& packs) {
    // Only "D-" ids can match; classic ids fail to parse and their saves stay.
    saves.remove_if([&](const Save& save) {
        int day = 0;
        int index = 0;
        return Packs::_ExtractIdAndPackPerDayFromDailyId(save.packId, day, index, false) && !packs.IsPlayableDay(day);
    });
}

// A completed count of a side no pack has, or above what the packs can ever give, is an edit.
// (A completion counts a level once whatever its count says, and stops at the same bound.)
void BoundCounts(std::map<int, int>& counts, const std::map<int, long long>& most) {
    // Erasing hands back the next entry, so the iterator is advanced only for an entry that stays.
    for (auto it = counts.begin(); it != counts.end();) {
        const auto found = most.find(it->first);
        if (found == most.end() || it->second <= 0) {
            it = counts.erase(it);
            continue;
        }
        // A count of 500 where the packs allow 120 becomes 120. The bound is cut to INT_MAX first,
        // so the cast back to int cannot overflow.
        it->second = static_cast<int>(std::min<long long>(it->second, std::min<long long>(found->second, INT_MAX)));
        ++it;
    }
}

}  // namespace

// Settled in the initializer because _Reset already reads the flag. It is true only when
// kzGraphics exists now, so the address registered at the end is a real one.
SaveData::SaveData(bool withWindowRecord) : m_withWindowRecord(withWindowRecord && kzGraphics::Get()) {
    _Reset();
    _AddField("SoundVol", soundVol);
    _AddField("MusicVol", musicVol);
    _AddField("LevelSaveList", levelSaves);
    _AddField("PackSaveList", packSaves);
    _AddField("CompletedClassic", completedClassic);
    _AddField("CompletedDaily", completedDaily);
    _AddField("rate_us", rateUs);
    _AddField("zoom", zoom);
    _AddField("PlayTime", playTime);
    _AddField("GamePlayTime", gamePlayTime);
    _AddField("ads_save", adsSave);
    _AddField("Language", language);
    _AddField("_nine", nine);
    _AddField("config", config);
    _AddField("LatestLevelPackId", latestLevelPackId);
    _AddField("LatestLevelLevelId", latestLevelLevelId);
    _AddField("NbRuns", nbRuns);
    _AddField("game_play_data", gamePlayData);
    _AddField("GooglePlayInstant", googlePlayInstant);
    if (m_withWindowRecord) {
        // The record belongs to kzGraphics; only its address is registered here.
        _AddExternalField("graphics", &kzGraphics::Get()->config);
    }
}

SaveData::~SaveData() {
    // With the window record in use this also clears the live kzGraphics config, if kzGraphics
    // still exists.
    _Reset();
    // Main must not outlive its object, but destroying a secondary SaveData leaves it alone.
    if (Main == this) {
        Main = nullptr;
    }
}

void SaveData::SetAsMain() {
    if (Main) {
        kzLogError("already a main savedata");
    }
    // The new object takes over even after the log line. Main is a plain pointer and does not own
    // it.
    Main = this;
}

// Leaves m_loaded as it is, so a reset alone neither permits nor forbids saving. The language goes
// back to the one kzLoc currently uses.
void SaveData::_Reset() {
    rateUs.Clear();
    zoom.Clear();
    adsSave.Reset();
    nine.Set(DEFAULT_HINTS);
    config.Clear();
    soundVol = MAX_VOLUME;
    musicVol = MAX_VOLUME;
    nbRuns = 0;
    playTime = 0;
    gamePlayTime = 0;
    language = kzLoc::GetLanguage();
    latestLevelPackId.clear();
    latestLevelLevelId = -1;
    gamePlayData.Reset();
    googlePlayInstant = false;
    levelSaves.clear();
    packSaves.clear();
    completedClassic.clear();
    completedDaily.clear();
    _ClearWindowRecord();
}

void SaveData::_ClearWindowRecord() {
    // Asked again although the flag implies it, since kzGraphics may have gone away after
    // construction.
    if (m_withWindowRecord && kzGraphics::Get()) {
        kzGraphics::Get()->config.Clear();
    }
}

void SaveData::IncSound() {
    soundVol = std::min(soundVol + 1, MAX_VOLUME);
    if (kzAds::Get()) {
        // Ads follow the sound volume only; the music volume has no part in it.
        kzAds::Get()->SetAppMuted(soundVol == 0);
    }
}

void SaveData::DecSound() {
    soundVol = std::max(soundVol - 1, 0);
    if (kzAds::Get()) {
        kzAds::Get()->SetAppMuted(soundVol == 0);
    }
}

void SaveData::IncMusic() {
    musicVol = std::min(musicVol + 1, MAX_VOLUME);
}

void SaveData::DecMusic() {
    musicVol = std::max(musicVol - 1, 0);
}

void SaveData::AddHints(int n) {
    nine.Set(SaveRanges::AddToCount(nine.Get(), n));
}

// Finds the pack's record or creates it, so a caller that only wants to know uses HasPackSave. The
// records sit in a list, so the returned pointer survives later additions and ends only when its
// own record is removed.
PackSave* SaveData::GetPackSave(Pack* pack) {
    if (!pack) {
        kzLogError("invalid parameter pack to GetPackSave");
        return nullptr;
    }
    if (PackSave* existing = _GetExistingPackSave(pack->GetId())) {
        return existing;
    }
    // Trimmed before the new record is added, so the new one can never be the one removed, even
    // when its day is the oldest.
    if (pack->IsDaily()) {
        _TrimDailyPackSaves();
    }
    packSaves.emplace_back(pack);
    packSaves.back().owner = this;
    return &packSaves.back();
}

// Removes at most one record per call. With a limit of 44, a 45th daily record makes the oldest
// go, and the one GetPackSave then adds brings the total back to 45.
void SaveData::_TrimDailyPackSaves() {
    Packs* packs = Packs::Get();
    if (!packs) {
        return;
    }
    int count = 0;
    auto oldest = packSaves.end();
    int oldestDay = INT_MAX;
    for (auto it = packSaves.begin(); it != packSaves.end(); ++it) {
        Pack* pack = packs->GetPack(it->packId);
        if (!pack || !pack->IsDaily()) {
            continue;
        }
        ++count;
        // The strict comparison makes the first record in the list go when several share the
        // oldest day.
        if (pack->GetDailyDay() < oldestDay) {
            oldestDay = pack->GetDailyDay();
            oldest = it;
        }
    }
    if (count > DailyPackSaveLimit(*packs)) {
        // Its boards in progress go with it: that day is no longer offered.
        _RemoveLevelSavesOf(oldest->packId);
        // Erased last, because the id passed just above lives in this record.
        packSaves.erase(oldest);
    }
}

bool SaveData::HasPackSave(Pack* pack) {
    return pack && _GetExistingPackSave(pack->GetId());
}

PackSave* SaveData::_GetExistingPackSave(const std::string& id) {
    for (PackSave& save : packSaves) {
        if (save.packId == id) {
            // Set at each look-up because a loaded record whose pack is unknown passes the
            // coherency check without an owner.
            save.owner = this;
            return &save;
        }
    }
    return nullptr;
}

// Creates the board record when there is none, without checking the level number. A record whose
// state stays empty is dropped by _CheckLevelsCoherency at the next load.
LevelSave* SaveData::GetLevelSave(Pack* pack, int level) {
    if (!pack) {
        kzLogError("invalid parameter pack to GetPackSave");
        return nullptr;
    }
    if (LevelSave* existing = _GetExistingLevelSave(pack->GetId(), level)) {
        return existing;
    }
    levelSaves.emplace_back(pack, level);
    return &levelSaves.back();
}

bool SaveData::HasLevelSave(Pack* pack, int level) {
    return pack && _GetExistingLevelSave(pack->GetId(), level);
}

LevelSave* SaveData::_GetExistingLevelSave(const std::string& packId, int level) {
    for (LevelSave& save : levelSaves) {
        if (save.packId == packId && save.levelId == level) {
            return &save;
        }
    }
    return nullptr;
}

// Any pointer that GetLevelSave gave for this board is dead afterwards.
void SaveData::RemoveLevelSave(Pack* pack, int level) {
    if (!pack) {
        return;
    }
    const std::string& id = pack->GetId();
    levelSaves.remove_if([&](const LevelSave& save) { return save.packId == id && save.levelId == level; });
}

// The id must not be a string inside levelSaves, since it could be destroyed with its record while
// still being compared. Both callers pass the id of a pack record.
void SaveData::_RemoveLevelSavesOf(const std::string& packId) {
    levelSaves.remove_if([&](const LevelSave& save) { return save.packId == packId; });
}

// Finishing a level again adds to the hint and error statistics but not to the completed counts. A
// null pack is caught by GetPackSave, which then returns null.
void SaveData::AddCompletedLevel(Pack* pack, int level, LevelStats& stats) {
    PackSave* save = GetPackSave(pack);
    if (!save) {
        return;
    }
    if (level < 0 || level >= static_cast<int>(save->completed.size())) {
        kzLogError("invalid level %d for completedlevel in %s", level, pack->GetId().c_str());
        return;
    }
    // The flag is what makes a level count once, so count and flag change together.
    if (!save->completed[static_cast<size_t>(level)]) {
        const int size = static_cast<int>(pack->GetLevelDef(static_cast<unsigned>(level)).size());
        if (size < 1) {
            kzLogError("invalid size for completedlevel");
        }
        int& count = (pack->IsDaily() ? completedDaily : completedClassic)[size];
        // With a bound of 120, a count already at 120 stays there, yet the level is still marked
        // as completed.
        count = std::min(SaveRanges::AddToCount(count, 1), _MostCompletable(pack->IsDaily(), size));
        save->completed[static_cast<size_t>(level)] = true;
    }
    if (stats.usedIndicators) {
        gamePlayData.nbLevelsUsingIndicators = SaveRanges::AddToCount(gamePlayData.nbLevelsUsingIndicators, 1);
    }
    gamePlayData.nbHintsUsed = SaveRanges::AddToCount(gamePlayData.nbHintsUsed, stats.hints);
    gamePlayData.nbShowErrorsUsed = SaveRanges::AddToCount(gamePlayData.nbShowErrorsUsed, stats.showErrors);
    SetLatestLevelPlayed(pack, level);
}

// INT_MAX stands for no bound: it is returned when the packs are not all known or none has a level
// of this size. The bounds are worked out anew on each call by walking the packs.
int SaveData::_MostCompletable(bool daily, int size) const {
    Packs* packs = Packs::Get();
    if (!packs || !packs->AllFilesLoaded()) {
        return INT_MAX;
    }
    const std::map<int, long long> most = daily ? packs->ComputeDailyLevelsBySize() : packs->ComputeClassicLevelsBySize();
    const auto found = most.find(size);
    return found == most.end() ? INT_MAX : static_cast<int>(std::min<long long>(found->second, INT_MAX));
}

void SaveData::SetLatestLevelPlayed(Pack* pack, int level) {
    // A daily pack leaves the last classic level in place.
    if (!pack || pack->IsDaily()) {
        return;
    }
    latestLevelPackId = pack->GetId();
    latestLevelLevelId = level;
}

// A negative size asks for the total over all sizes; a size never completed gives 0 and adds no
// entry.
int SaveData::GetNbCompletedLevels(bool daily, int size) const {
    const std::map<int, int>& counts = daily ? completedDaily : completedClassic;
    if (size >= 0) {
        const auto it = counts.find(size);
        return it == counts.end() ? 0 : it->second;
    }
    int total = 0;
    for (const auto& entry : counts) {
        total = SaveRanges::AddToCount(total, entry.second);
    }
    return total;
}

int SaveData::GetNbCompletedLevelsTotal(int size) const {
    return SaveRanges::AddToCount(GetNbCompletedLevels(false, size), GetNbCompletedLevels(true, size));
}

bool SaveData::CompletedAtLeastOneLevel() const {
    for (const PackSave& save : packSaves) {
        if (save.ComputeNbCompletedLevels() > 0) {
            return true;
        }
    }
    return false;
}

int SaveData::GetNbClassicPacksCompleted() const {
    Packs* packs = Packs::Get();
    if (!packs) {
        return 0;
    }
    int n = 0;
    for (const PackSave& save : packSaves) {
        Pack* pack = packs->GetPack(save.packId);
        // A record kept for a pack that cannot be found is not counted, even if it is complete.
        if (pack && !pack->IsDaily() && save.IsCompleted()) {
            ++n;
        }
    }
    return n;
}

// Test mode has its own file, so tests do not write over the normal save. Without a kzGame the
// names are "dbg" and "debug_dbg".
std::string SaveData::SaveFileName() {
    const std::string name = kzGame::Get() ? kzGame::Get()->GetGameShortName() : "dbg";
    return kzTest::TestMode ? "debug_" + name : name;
}

bool SaveData::SaveGame(kzSaveRWWrapper* wrapper) {
    // Before LoadGame has run, the fields hold defaults that would overwrite the stored game.
    if (!m_loaded) {
        return false;
    }
    std::vector<uint8_t> bytes;
    const std::string name = SaveFileName();
    kzSaveRWWrapperFilename file(name.c_str(), KZ_FILE_SCRAMBLED);
    // The second target collects the same image in memory for the cloud. When the caller brings a
    // wrapper, the multi-wrapper is not used, the bytes stay empty and nothing is sent.
    kzSaveRWWrapperVector copy(bytes);
    kzSaveRWMultiWrapper multi;
    multi.Add(&file);
    multi.Add(&copy);
    const bool ok = kzSave::Save(wrapper ? *wrapper : multi, *this);
    // Only a complete image may reach the cloud: an empty one would replace a good snapshot.
    if (ok && !bytes.empty() && kzCloudSave::Get()) {
        kzCloudSave::Get()->SaveToCloud(bytes, playTime, GetNbCompletedLevelsTotal());
    }
    return ok;
}

// False still leaves a usable object: it holds the defaults, and saving is allowed from then on.
bool SaveData::LoadGame(kzSaveRWWrapper& wrapper) {
    const bool ok = kzSave::Load(wrapper, *this);
    if (!ok) {
        // A load that failed partway may have filled some fields already.
        _Reset();
    }
    // Packs come first because a changed pack takes its boards with it. Values come last, so a
    // record that was dropped cannot mark the load as out of range.
    _CheckPacksCoherency();
    _CheckLevelsCoherency();
    m_valuesOutOfRange = _CheckValuesCoherency();
    m_loaded = true;
    return ok;
}

void SaveData::_CheckCoherency() {
    _CheckPacksCoherency();
    _CheckLevelsCoherency();
    m_valuesOutOfRange = _CheckValuesCoherency();
}

void SaveData::_CheckPacksCoherency() {
    Packs* packs = Packs::Get();
    if (!packs) {
        return;
    }
    DropUnplayableDailyDays(packSaves, *packs);
    // With no rotation known the limit would be just 2, and nearly all daily records would be
    // lost. The extra one matches GetPackSave, which trims before it adds: 44 + 1 = 45.
    if (packs->GetPacksPerDay() > 0) {
        KeepNewestDailyPacks(packSaves, static_cast<size_t>(DailyPackSaveLimit(*packs)) + 1);
    }
    std::set<std::string> seen;
    for (auto it = packSaves.begin(); it != packSaves.end();) {
        // Of records with the same id the first one stays.
        if (!seen.insert(it->packId).second) {
            it = packSaves.erase(it);
            continue;
        }
        Pack* pack = packs->GetPack(it->packId);
        if (!pack) {
            // A pack of a file that failed to load may come back with it.
            it = packs->AllFilesLoaded() ? packSaves.erase(it) : std::next(it);
            continue;
        }
        const size_t levels = static_cast<size_t>(pack->GetNbLevels());
        if (it->completed.size() != levels) {
            // The pack changed: its boards in progress no longer fit.
            it->Init(pack);
            _RemoveLevelSavesOf(it->packId);
        } else if (it->levelUnlockedWithAds.size() != levels) {
            // Only the ad unlocks have the wrong length: they are cut or filled up with false, and
            // the completed levels are kept.
            it->levelUnlockedWithAds.resize(levels, false);
        }
        it->owner = this;
        ++it;
    }
}

void SaveData::_CheckLevelsCoherency() {
    Packs* packs = Packs::Get();
    if (packs) {
        DropUnplayableDailyDays(levelSaves, *packs);
    }
    if (packs && packs->GetPacksPerDay() > 0) {
        KeepNewestDailyPacks(levelSaves, static_cast<size_t>(DailyPackSaveLimit(*packs)) + 1);
    }
    // Daily boards of days the menus no longer offer can never be played again.
    const int oldestDay = packs && packs->GetDays() > 0 ? packs->GetDayNumber(Packs::DAYS_SHOWN - 1) : INT_MIN;
    std::set<std::pair<std::string, int>> seen;
    for (auto it = levelSaves.begin(); it != levelSaves.end();) {
        // The order matters: an empty board is dropped before its key is noted, so a later record
        // of the same level with a real board can still stay.
        bool drop = it->state.IsEmpty() || !seen.insert({it->packId, it->levelId}).second;
        int day = 0;
        int index = 0;
        if (!drop && Packs::_ExtractIdAndPackPerDayFromDailyId(it->packId, day, index, false)) {
            // If today is day 100 the oldest day shown is 87: boards of 86 go and those of 87
            // stay. With no rotation loaded the limit is INT_MIN and none goes. Testing this
            // before GetPack also avoids making a pack for a board about to be dropped.
            drop = day < oldestDay;
        }
        if (!drop && packs) {
            Pack* pack = packs->GetPack(it->packId);
            if (!pack) {
                drop = packs->AllFilesLoaded();
            } else if (it->levelId < 0 || it->levelId >= pack->GetNbLevels()) {
                drop = true;
            } else {
                const std::vector<std::string>& rows = pack->GetLevelDef(static_cast<unsigned>(it->levelId));
                // The saved board must belong to the level as it is now; a bad customState alone
                // is cleared and the main board kept.
                drop = !it->state.IsBoardOf(rows);
                if (!drop && !it->customState.IsEmpty() && !it->customState.IsBoardOf(rows)) {
                    it->customState.Clear();
                }
            }
        }
        it = drop ? levelSaves.erase(it) : std::next(it);
    }
}

// The result speaks of the clamped ranges only; lowering a completed count to its bound or
// clearing the latest level does not set it.
bool SaveData::_CheckValuesCoherency() {
    const bool outOfRange = _ClampRanges();
    Packs* packs = Packs::Get();
    // With a pack file missing, its levels may have been completed: nothing to bound by.
    if (packs && packs->AllFilesLoaded()) {
        BoundCounts(completedClassic, packs->ComputeClassicLevelsBySize());
        BoundCounts(completedDaily, packs->ComputeDailyLevelsBySize());
    }
    _CheckLatestLevel();
    return outOfRange;
}

void SaveData::_CheckLatestLevel() {
    Packs* packs = Packs::Get();
    if (latestLevelPackId.empty()) {
        // Id and level are cleared as a pair, so an empty id never goes with a level number.
        latestLevelLevelId = -1;
        return;
    }
    if (!packs) {
        return;
    }
    // SetLatestLevelPlayed never stores a daily pack, so such an id is refused without a look-up,
    // which could make a dated pack.
    const bool dailyId = latestLevelPackId.rfind("d-", 0) == 0 || latestLevelPackId.rfind("D-", 0) == 0;
    Pack* pack = dailyId ? nullptr : packs->GetPack(latestLevelPackId);
    // A known pack needs a level within its range. An unknown classic pack is kept only while some
    // file failed to load, as it may return with that file.
    const bool valid = pack ? latestLevelLevelId >= 0 && latestLevelLevelId < pack->GetNbLevels()
                            : !dailyId && !packs->AllFilesLoaded();
    if (!valid) {
        latestLevelPackId.clear();
        latestLevelLevelId = -1;
    }
}

bool SaveData::_ClampRanges() {
    using R = SaveRanges;
    // Gathered with |= because it always runs the call on its right; a short-circuiting || would
    // skip the remaining clamps after the first change.
    bool moved = false;
    for (int* volume : {&soundVol, &musicVol}) {
        moved |= R::Clamp(*volume, 0, MAX_VOLUME);
    }
    for (float* seconds : {&playTime, &gamePlayTime, &adsSave.timeSinceLastAd}) {
        moved |= R::ClampSeconds(*seconds);
    }
    for (int* count : {&nbRuns, &rateUs.levelsToCompleteUntilDisplay, &zoom.successiveLevelsWithoutZoom,
                       &zoom.timesDisplayedHint, &adsSave.interstitialAdsViewedToday, &adsSave.rewardedAdsViewedToday,
                       &adsSave.levelsSinceLastAd, &gamePlayData.nbLevelsUsingIndicators, &gamePlayData.nbHintsUsed,
                       &gamePlayData.nbShowErrorsUsed}) {
        moved |= R::ClampCount(*count);
    }
    // The hint count is reached through Get and Set, so a copy is clamped and written back only if
    // it changed.
    int hints = nine.Get();
    if (R::ClampCount(hints)) {
        nine.Set(hints);
        moved = true;
    }
    moved |= R::Clamp(adsSave.currentDay, 0, LAST_DAY_OF_YEAR);
    moved |= R::Clamp(gamePlayData.graphicsOption, 0, 1);
    for (LevelSave& save : levelSaves) {
        const float time = save.stats.time;
        save.stats.time = LevelStats::ClampTime(time);
        // Not a number compares unequal to itself, so it counts as moved too.
        moved |= !(save.stats.time == time);
        for (int* count : {&save.stats.undos, &save.stats.hints, &save.stats.showErrors}) {
            moved |= R::ClampCount(*count);
        }
    }
    for (std::map<int, int>* counts : {&completedClassic, &completedDaily}) {
        for (auto& entry : *counts) {
            moved |= R::ClampCount(entry.second);
        }
    }
    // Board sizes the zoom hint was given for, each once.
    std::set<int> sizes;
    const size_t sizesBefore = zoom.sizesPlayed.size();
    // Runs in list order and keeps the first of equal sizes: 5, 0, 5 leaves a single 5.
    zoom.sizesPlayed.remove_if([&](int size) { return size < 1 || size > Level::MAX_SIDE || !sizes.insert(size).second; });
    moved |= zoom.sizesPlayed.size() != sizesBefore;
    // A parameter outside its range was never sent: the default stands.
    moved |= std::erase_if(config.params, [](const auto& param) { return !ConfigData::IsInRange(param.first, param.second); }) > 0;
    return moved;
}

#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "game/progress/RateUsData.h"
#include "game/progress/ZoomPopupData.h"
#include "game/progress/GamePlayData.h"
#include "game/progress/LevelSave.h"
#include "game/progress/PackSave.h"
#include "game/progress/AdsSaveData.h"
#include "game/progress/ConfigData.h"
#include "kzlib/core/kzEncryptedInt.h"
#include "kzlib/save/kzContainerSerializable.h"
#include "kzlib/save/kzSerializable.h"

class Pack;
class kzSaveRWWrapper;

// Everything the game keeps between runs, saved as one JSON document: volumes, language,
// play times, the progress of every pack and the boards in progress, counters, the hint
// counter and the records of the other screens and services.
class SaveData : public kzSerializable {
public:
    static constexpr int MAX_VOLUME = 10;
    static constexpr int DEFAULT_HINTS = 15;
    // Days of the year count from 0.
    static constexpr int LAST_DAY_OF_YEAR = 365;

    static SaveData* Main;

    // withWindowRecord: whether this save reads and writes the graphics manager's window
    // record under "graphics". Only the main save does; a save read just to be compared
    // must not overwrite the window settings.
    explicit SaveData(bool withWindowRecord = true);
    ~SaveData() override;
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    void SetAsMain();
    void _Reset();

    void IncSound();
    void DecSound();
    void IncMusic();
    void DecMusic();
    float GetSoundVolume() const { return static_cast<float>(soundVol) / MAX_VOLUME; }
    float GetMusicVolume() const { return static_cast<float>(musicVol) / MAX_VOLUME; }
    void AddHints(int n);

    // Progress look-ups; a pack save or level save is made when missing. The lists may be
    // rebuilt by a cloud adoption at any frame: look them up again instead of keeping them.
    PackSave* GetPackSave(Pack* pack);
    bool HasPackSave(Pack* pack);
    PackSave* _GetExistingPackSave(const std::string& id);
    LevelSave* GetLevelSave(Pack* pack, int level);
    bool HasLevelSave(Pack* pack, int level);
    LevelSave* _GetExistingLevelSave(const std::string& packId, int level);
    void RemoveLevelSave(Pack* pack, int level);

    void AddCompletedLevel(Pack* pack, int level, LevelStats& stats);
    void SetLatestLevelPlayed(Pack* pack, int level);
    // size < 0: all sizes.
    int GetNbCompletedLevels(bool daily, int size) const;
    // Distinct levels completed at least once, classic and daily together; size < 0: all sizes.
    int GetNbCompletedLevelsTotal(int size = -1) const;
    bool CompletedAtLeastOneLevel() const;
    int GetNbClassicPacksCompleted() const;
    int GetFirstPackOrderNotCompleted() const { return 0; }
    int GetFirstLevelNotCompleted(const std::string&) const { return 0; }

    // Saving and loading. Nothing is saved before a load was attempted, so defaults never
    // replace a save that has not been read yet.
    static std::string SaveFileName();
    bool SaveGame(kzSaveRWWrapper* wrapper = nullptr);
    // Reads the save (defaults when no copy passes), then drops or repairs whatever does not
    // fit the packs of this run.
    bool LoadGame(kzSaveRWWrapper& wrapper);
    bool IsLoaded() const { return m_loaded; }
    // Whether the last load had to bring values into their ranges (SaveRanges): the game never
    // writes such a copy, so it was edited or damaged.
    bool HadValuesOutOfRange() const { return m_valuesOutOfRange; }
    void _CheckCoherency();
    void _CheckPacksCoherency();
    void _CheckLevelsCoherency();
    // True when a value had to be brought into its range.
    bool _CheckValuesCoherency();

    RateUsData rateUs;
    ZoomPopupData zoom;
    AdsSaveData adsSave;
    kzEncryptedInt nine{DEFAULT_HINTS};  // hints left
    ConfigData config;
    int soundVol = MAX_VOLUME;
    int musicVol = MAX_VOLUME;
    int nbRuns = 0;
    float playTime = 0;      // seconds the game has run
    float gamePlayTime = 0;  // seconds spent playing levels
    int language = 0;
    std::string latestLevelPackId;
    int latestLevelLevelId = -1;
    GamePlayData gamePlayData;
    bool googlePlayInstant = false;
    kzContainerSerializable<std::list<LevelSave>> levelSaves;
    kzContainerSerializable<std::list<PackSave>> packSaves;
    std::map<int, int> completedClassic;  // rows -> levels completed at least once
    std::map<int, int> completedDaily;

private:
    void _TrimDailyPackSaves();
    // The most levels of a side the packs of this run can give (INT_MAX while a file is missing).
    int _MostCompletable(bool daily, int size) const;
    void _RemoveLevelSavesOf(const std::string& packId);
    void _ClearWindowRecord();
    bool _ClampRanges();
    void _CheckLatestLevel();

    bool m_withWindowRecord;
    bool m_loaded = false;
    bool m_valuesOutOfRange = false;
};

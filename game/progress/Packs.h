#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/Pack.h"
#include "kzlib/content/kzContent.h"
#include "kzlib/core/kzSingleton.h"

// The pack registry: reads the queued pack files when it loads, keeps the classic packs, the
// daily sources and the dated daily packs made from them, and builds the daily packs of
// today and of the thirteen days before.
class Packs : public kzContent, public kzSingleton<Packs> {
public:
    static constexpr int DAYS_SHOWN = 14;
    static constexpr const char* source_pack_format = "d-%06d-%02d";
    static constexpr const char* saveable_pack_format = "D-%06d-%02d";
    // A daily source's rotation day and index fit the digits of its id.
    static constexpr int MAX_ROTATION_DAY = 999'999;
    static constexpr int MAX_PACKS_PER_DAY = 100;

    Packs();
    ~Packs() override;

    void PreLoad(const std::string& name);
    void Load() override;
    bool IsLoaded() override;

    // A "D-" id that no pack has yet is made from its source of the rotation.
    Pack* GetPack(const std::string& id);
    Pack* GetClassicPack(int i) const;
    int GetNbClassicPacks() const { return static_cast<int>(m_classicPacks.size()); }
    int GetOrderFromClassicPackId(const std::string& id) const;
    // The daily packs of the day k days ago, k from 0 (today) to 13; empty for any other k.
    std::vector<Pack*> GetDailyPacks(int k);
    int ComputeNbClassicLevels() const;
    // The most levels of each side (in rows) a player can ever have completed: every classic
    // level once, and of the daily packs the most a rotation day holds for every date up to
    // tomorrow. Edited saves are bounded by these.
    std::map<int, long long> ComputeClassicLevelsBySize() const;
    std::map<int, long long> ComputeDailyLevelsBySize() const;
    // Whether a dated daily pack of this day number can have been played: the number of a
    // date, not after tomorrow (a clock a little ahead of the server's).
    bool IsPlayableDay(int day) const;
    void ResetDaily();
    // The day number of the local date daysAgo days before today.
    int GetDayNumber(int daysAgo) const;

    int GetDays() const { return m_days; }
    int GetPacksPerDay() const { return m_packsPerDay; }
    // False when some pack file could not be read: a pack that is missing now may come back
    // with that file, so its progress must not be dropped.
    bool AllFilesLoaded() const { return m_failedFiles == 0; }

    static std::string SizeStringFromLevelSize(unsigned a, unsigned b);
    static std::string DailyId(const char* format, int day, int index);
    // Reads the two numbers of an id of exactly that form; false (both 0) otherwise.
    static bool _ExtractIdAndPackPerDayFromDailyId(const std::string& id, int& day, int& index, bool source);
    static Pack* _GetNextPack(const std::vector<Pack*>& packs, Pack* pack);

    // The clock the daily lists are taken from; the system clock when none is set.
    void TEST_SetClock(std::function<std::time_t()> clock);

private:
    static Pack* _Find(const std::vector<Pack*>& list, const std::string& id);
    static bool _IsPackIdOfItsKind(const std::string& id, bool daily);
    void _LoadFile(const std::string& name);
    void _FillDays();
    std::time_t _Now() const;

    std::list<std::string> m_queue;
    std::vector<Pack*> m_classicPacks;
    std::vector<Pack*> m_dailySources;
    std::vector<Pack*> m_datedDailyPacks;
    std::array<std::vector<Pack*>, DAYS_SHOWN> m_dayLists;
    // Kept apart from the lists: a day whose sources are all missing leaves its list empty.
    bool m_dayListsFilled = false;
    int m_days = 0;
    int m_packsPerDay = 0;
    int m_failedFiles = 0;
    std::vector<std::unique_ptr<Pack>> m_owned;
    std::function<std::time_t()> m_clock;
};

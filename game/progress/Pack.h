#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "game/progress/LevelDiff.h"

class PackSave;

// One pack of levels: one line of a pack definition file (the line format is described at
// the top of Pack.cpp). Classic packs come straight from the classic file; a dated daily pack
// is a copy of a daily source with its own id and day.
class Pack {
public:
    // The most levels a pack's grid shows, twenty times a shipped pack's; the rest of a longer
    // list is not read.
    static constexpr unsigned MAX_LEVELS = 1000;

    struct SLevel {
        std::string cells;
        std::vector<std::string> rows;  // split from cells when the line is read, to check the level
        LevelDiff diff = LEVEL_DIFF_EASY;
    };

    // Parses one line. A line that is no pack (no JSON object, no id, no playable level) gives
    // a pack that is not IsValid; a level that is not playable is left out, with an error.
    explicit Pack(const std::string& line);
    Pack(const Pack&) = default;
    Pack& operator=(const Pack&) = default;

    bool IsValid() const { return !m_id.empty() && !m_levels.empty(); }

    const std::string& GetId() const { return m_id; }
    void SetId(const std::string& id) { m_id = id; }
    const std::string& GetNameKey() const { return m_nameKey; }
    const std::vector<std::string>& GetTags() const { return m_tags; }
    const Json::Value& GetGame() const { return m_game; }
    int GetDailySeed() const { return m_dailySeed; }
    int GetNbLevels() const { return static_cast<int>(m_levels.size()); }

    // The rows of level i; an index outside the pack logs an error and gives no rows.
    std::vector<std::string>& GetLevelDef(unsigned i);
    // An index outside the pack logs an error and gives easy.
    LevelDiff GetLevelDiff(unsigned i) const;

    bool HasTag(const std::string& tag) const;
    bool IsDaily() const { return HasTag("daily"); }
    int GetDailyDay() const;
    void SetDailyDay(int day) { m_dailyDay = day; }
    // The date (month 0 to 11) in the language's day-month order becomes the display name;
    // dayNumber seeds the pack art.
    void SetDailyName(int dayOfMonth, int month, int dayNumber);
    // The name in the player's language; *latinFont (when given) is 1 for the Latin-script
    // languages, which show the upper-cased text id, else 0.
    std::string GetNameAndFont(int* latinFont);
    std::string GetAnalyticsName() const;
    // Over levels 1 to n - 1: level 0 opens the pack and does not describe it.
    void GetMinMaxInfos(std::string& minSize, std::string& maxSize, LevelDiff& minDiff, LevelDiff& maxDiff);
    std::string GetSizeStringForLevel(int i);
    std::string ComputeTextProgression(int n) const;
    std::string ComputeTextProgression(PackSave& save) const;

    // Difficulty band of a "diff" value; values above the hard band count as hard.
    static LevelDiff DiffFromValue(int value);
    static bool IsLatinLanguage();

private:
    int _GetFontId() const;

    std::string m_id;
    std::string m_nameKey;
    std::vector<std::string> m_displayNames;
    int m_dailyDay = 0;
    std::vector<std::string> m_tags;
    std::vector<SLevel> m_levels;
    Json::Value m_game;
    int m_dailySeed = 0;
};

// Pack definition files
//
// A pack file is "levels/<name>.packs.kzz": packed data in format 2 (scrambled zlib stream,
// see kzGenerics::DecodeKZ and tools/kzzpack). Its text is UTF-8 with one pack per line,
// lines ending with LF; a CR before the LF is ignored, and empty lines are skipped.
//
// A line is one JSON object:
//   {"id":"B","tags":[],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]},
//    "levels":[{"diff":1200,"cells":"X*14 .3X* *X.3 .2*X"}, ...]}
//
//   "id"     string, required, unique over all files. Daily sources are "d-RRRRRR-II"
//            (rotation day R, index I within the day, zero-padded decimal).
//   "tags"   array of strings; "daily" marks a daily source, other tags mean nothing here.
//   "name"   string, the text id of the pack's name.
//   "game"   any JSON value, kept whole for the pack art of the menus ("scale", "color").
//   "levels" array, required, at least one playable level. Each level is an object:
//     "diff"  integer: up to 999 easy, 1000 to 1999 medium, 2000 and above hard;
//             missing reads as 0 (easy).
//     "cells" string: the solved board's rows from top to bottom, joined by single spaces,
//             one letter per cell from left to right: '.' empty, '*' light, 'X' block,
//             '0' to '8' planets ('l' and 'b' are read as '.'). The board is square and
//             every row and every column holds exactly one '*' and one 'X'.
//
// A line that is not such an object, or has no id or no playable level, is skipped with an
// error; so is a level that breaks the rules above (the pack keeps its other levels). Levels
// past Pack::MAX_LEVELS are not read.
//
// The daily file lists every rotation day 0..D-1 with every index 0..P-1; the number of
// days D and of packs per day P come from the highest day and index among its ids.
#include "game/progress/Pack.h"

#include <algorithm>
#include <memory>

#include "game/model/Level.h"
#include "game/progress/PackLevelCheck.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/save/kzJsonReader.h"

namespace {

bool ParseObject(const std::string& line, Json::Value& root) {
    return kzJsonReader::Parse(line, root) && root.isObject();
}

std::string StringMember(const Json::Value& object, const char* name) {
    const Json::Value& value = object[name];
    return value.isString() ? value.asString() : std::string();
}

// Text ids of ASCII letters only: 'a' to 'z' become 'A' to 'Z'.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::vector<std::string> s_noRows;

}  // namespace

Pack::Pack(const std::string& line) {
    Json::Value root;
    if (!ParseObject(line, root)) {
        kzLogError("pack line is not a JSON object");
        return;
    }
    m_id = StringMember(root, "id");
    if (m_id.empty()) {
        kzLogError("pack line without id");
        return;
    }
    const Json::Value& tags = root["tags"];
    if (tags.isArray()) {
        for (const Json::Value& tag : tags) {
            if (tag.isString()) {
                m_tags.push_back(tag.asString());
            }
        }
    }
    const Json::Value& levels = root["levels"];
    if (levels.isArray()) {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i) {
            if (i == MAX_LEVELS) {
                kzLogError("pack %s: %u levels, more than the %u a pack may hold: the rest is not read", m_id.c_str(),
                           levels.size(), MAX_LEVELS);
                break;
            }
            const Json::Value& level = levels[i];
            if (!level.isObject()) {
                kzLogError("pack %s: level %u is not an object", m_id.c_str(), i);
                continue;
            }
            if (!level.isMember("diff")) {
                kzLogError("no diff member");
            }
            if (!level.isMember("cells")) {
                kzLogError("no cells member");
            }
            SLevel entry;
            entry.cells = StringMember(level, "cells");
            const Json::Value& diff = level["diff"];
            entry.diff = DiffFromValue(diff.isInt() ? diff.asInt() : 0);
            Level::CreateLevelDefFromCellsString(entry.cells, entry.rows);
            const std::string problem = PackLevelCheck::Problem(entry.rows);
            if (!problem.empty()) {
                kzLogError("pack %s: level %u skipped: %s", m_id.c_str(), i, problem.c_str());
                continue;
            }
            m_levels.push_back(std::move(entry));
        }
    }
    if (m_levels.empty()) {
        kzLogError("pack %s has no playable level", m_id.c_str());
    }
    m_nameKey = StringMember(root, "name");
    m_game = root["game"];
}

LevelDiff Pack::DiffFromValue(int value) {
    if (value <= 999) {
        return LEVEL_DIFF_EASY;
    }
    if (value <= 1999) {
        return LEVEL_DIFF_MEDIUM;
    }
    return LEVEL_DIFF_HARD;
}

std::vector<std::string>& Pack::GetLevelDef(unsigned i) {
    if (i >= m_levels.size()) {
        kzLogError("pack %s has no level %u", m_id.c_str(), i);
        s_noRows.clear();
        return s_noRows;
    }
    return m_levels[i].rows;
}

LevelDiff Pack::GetLevelDiff(unsigned i) const {
    if (i >= m_levels.size()) {
        kzLogError("pack %s has no level %u", m_id.c_str(), i);
        return LEVEL_DIFF_EASY;
    }
    return m_levels[i].diff;
}

bool Pack::HasTag(const std::string& tag) const {
    for (const std::string& t : m_tags) {
        if (t == tag) {
            return true;
        }
    }
    return false;
}

int Pack::GetDailyDay() const {
    if (!IsDaily()) {
        kzLogError("pack should be daily");
    }
    return m_dailyDay;
}

bool Pack::IsLatinLanguage() {
    switch (kzLoc::GetLanguage()) {
        case LANG_ENGLISH:
        case LANG_FRENCH:
        case LANG_ITALIAN:
        case LANG_GERMAN:
        case LANG_SPANISH:
        case LANG_DUTCH:
        case LANG_PORTUGUESE:
        case LANG_NORWEGIAN:
        case LANG_POLISH:
        case LANG_TURKISH:
        case LANG_DANISH:
            return true;
        default:
            return false;
    }
}

int Pack::_GetFontId() const {
    return IsLatinLanguage() ? 1 : 0;
}

void Pack::SetDailyName(int dayOfMonth, int month, int dayNumber) {
    const bool latin = IsLatinLanguage();
    m_displayNames.push_back(kzLoc::FormatDateDayMonth(
        dayOfMonth, month, [latin](bool, const std::string& id) { return latin ? UpperCase(id) : id; }));
    m_dailySeed = dayNumber;
}

std::string Pack::GetNameAndFont(int* latinFont) {
    const bool latin = IsLatinLanguage();
    if (latinFont) {
        *latinFont = latin ? 1 : 0;
    }
    if (m_displayNames.empty()) {
        const std::string key = latin ? UpperCase(m_nameKey) : m_nameKey;
        if (IsDaily()) {
            kzLogError("should not happen with not classic packs");
        }
        m_displayNames.push_back(kzLoc::GetText(key.c_str()));
    }
    return m_displayNames[0];
}

std::string Pack::GetAnalyticsName() const {
    if (!IsDaily()) {
        return "classic_" + m_id;
    }
    if (Packs::Get()) {
        for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
            const std::vector<Pack*> day = Packs::Get()->GetDailyPacks(k);
            for (size_t j = 0; j < day.size(); ++j) {
                if (day[j] == this) {
                    return "daily_" + std::to_string(k) + "_" + std::to_string(j);
                }
            }
        }
    }
    return m_id;
}

void Pack::GetMinMaxInfos(std::string& minSize, std::string& maxSize, LevelDiff& minDiff, LevelDiff& maxDiff) {
    unsigned smallest = 99;
    unsigned largest = 0;
    int easiest = LEVEL_DIFF_HARD;
    int hardest = 0;
    for (unsigned i = 1; i < m_levels.size(); ++i) {
        const unsigned size = static_cast<unsigned>(GetLevelDef(i).size());
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        easiest = std::min<int>(easiest, m_levels[i].diff);
        hardest = std::max<int>(hardest, m_levels[i].diff);
    }
    minSize = Packs::SizeStringFromLevelSize(smallest, smallest);
    maxSize = Packs::SizeStringFromLevelSize(largest, largest);
    minDiff = static_cast<LevelDiff>(easiest);
    maxDiff = static_cast<LevelDiff>(hardest);
}

std::string Pack::GetSizeStringForLevel(int i) {
    const unsigned n = static_cast<unsigned>(GetLevelDef(static_cast<unsigned>(i)).size());
    return Packs::SizeStringFromLevelSize(n, n);
}

std::string Pack::ComputeTextProgression(int n) const {
    return std::to_string(n) + "/" + std::to_string(m_levels.size());
}

std::string Pack::ComputeTextProgression(PackSave& save) const {
    return ComputeTextProgression(save.ComputeNbCompletedLevels());
}

/*
 * A single static list, built on first use, answers every lookup here through a linear scan, by
 * language value or by code. Pointers and references handed out lead into that list, which is
 * never changed, so callers may keep them while the program runs.
 */
#include "kzlib/loc/kzLanguageTable.h"

const std::vector<kzLanguageInfo>& kzLanguageTable::Supported() {
    // English has to stay the first row, because Info falls back to front(). Columns do not follow
    // the row order: Polish is listed before Danish but has column 16 against 15.
    static const std::vector<kzLanguageInfo> languages = {
        {LANG_ENGLISH, "en", "eu", 2},   {LANG_FRENCH, "fr", "eu", 3},    {LANG_ITALIAN, "it", "eu", 4},
        {LANG_GERMAN, "de", "eu", 5},    {LANG_SPANISH, "es", "eu", 6},   {LANG_PORTUGUESE, "pt", "eu", 7},
        {LANG_DUTCH, "nl", "eu", 12},    {LANG_RUSSIAN, "ru", "ru", 8},   {LANG_JAPANESE, "ja", "ja", 9},
        {LANG_CHINESE, "zh", "zh", 10},  {LANG_KOREAN, "ko", "ko", 11},   {LANG_TURKISH, "tr", "tr", 13},
        {LANG_NORWEGIAN, "no", "nd", 14}, {LANG_POLISH, "pl", "nd", 16},  {LANG_DANISH, "da", "nd", 15},
        {LANG_THAI, "th", "th", 17},
    };
    return languages;
}

const kzLanguageInfo* kzLanguageTable::Find(int language) {
    for (const kzLanguageInfo& info : Supported()) {
        if (info.language == language) {
            return &info;
        }
    }
    return nullptr;
}

const kzLanguageInfo& kzLanguageTable::Info(int language) {
    const kzLanguageInfo* info = Find(language);
    return info != nullptr ? *info : Supported().front();
}

const kzLanguageInfo* kzLanguageTable::FindByCode(std::string_view code) {
    for (const kzLanguageInfo& info : Supported()) {
        if (code == info.code) {
            return &info;
        }
    }
    return nullptr;
}

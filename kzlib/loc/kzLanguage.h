#pragma once

// A language by the number the save data stores under "Language" and the device reports; the
// numbers are fixed. Values not listed are languages the game does not offer: they read as
// English everywhere.
enum kzLanguage : int {
    LANG_ENGLISH = 0,
    LANG_CHINESE = 1,
    LANG_FRENCH = 2,
    LANG_ITALIAN = 3,
    LANG_GERMAN = 4,
    LANG_SPANISH = 5,
    LANG_DUTCH = 6,
    LANG_RUSSIAN = 7,
    LANG_KOREAN = 8,
    LANG_JAPANESE = 9,
    LANG_PORTUGUESE = 11,
    LANG_NORWEGIAN = 13,
    LANG_POLISH = 14,
    LANG_TURKISH = 15,
    LANG_DANISH = 20,
    LANG_THAI = 21,
};

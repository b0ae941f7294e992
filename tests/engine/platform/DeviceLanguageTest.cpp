/*
 * Checks how a locale name becomes a language number, and which environment variable supplies that
 * name.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Language;

TEST(DeviceLanguageTest, MapsLocaleNamesToLanguageNumbers) {
    struct Case {
        const char* locale;
        int language;
    };
    // Region, encoding and letter case do not matter: "FR_fr" and "fr_CA.UTF-8" both give 2. "nb"
    // and "no" share 13, while "C", "POSIX" and an empty name give 0.
    const Case cases[] = {
        {"en_US.UTF-8", 0}, {"zh_TW", 1}, {"fr_CA.UTF-8", 2}, {"it_IT", 3}, {"de", 4},     {"es_MX", 5},
        {"nl_BE", 6},       {"ru_RU", 7}, {"ko_KR", 8},       {"ja_JP", 9}, {"pt_BR", 11}, {"nb_NO.UTF-8", 13},
        {"no_NO", 13},      {"pl_PL", 14}, {"tr_TR", 15},     {"da_DK", 20}, {"th_TH", 21}, {"FR_fr", 2},
        {"C", 0},           {"POSIX", 0}, {"C.UTF-8", 0},     {"", 0},      {"sv_SE", 10}, {"ar_EG", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(engine::languageFromLocale(c.locale)), c.language) << c.locale;
    }
}

TEST(DeviceLanguageTest, ReadsTheLocaleVariablesInPriorityOrder) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // LC_ALL is set but empty, which counts as unset, so LC_MESSAGES decides ahead of LANG.
    EXPECT_EQ(engine::deviceLanguage(), Language::German);
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::deviceLanguage(), Language::Japanese);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    // With none of the three variables set the answer falls back to English.
    EXPECT_EQ(engine::deviceLanguage(), Language::English);
}

}  // namespace

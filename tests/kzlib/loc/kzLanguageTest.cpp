/*
 * Checks each offered language against a fixed list: its place in the selection, code, font file
 * and table column, and what SetLanguage makes of it. The other tests cover the ways back to
 * English: a value or code that is not offered, a font file that is absent, and no language set at
 * all. The fixture gives each test a fresh kzLoc that has not begun loading, so the language may
 * be set repeatedly.
 */
#include <gtest/gtest.h>

#include <string>

#include "kzlib/core/kzTest.h"
#include "kzlib/loc/kzLanguageTable.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/loc/kzTextCSVParser.h"
#include "tests/kzlib/loc/kzLocFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::LocFixture;
using kztest::TextRow;
using kztest::TextTable;

struct LanguageCase {
    int value;
    const char* code;
    const char* fontFile;
    int column;
};

// In the order of the language selection.
const LanguageCase LANGUAGES[] = {
    {0, "en", "fonts/eu.fnt", 2},  {2, "fr", "fonts/eu.fnt", 3},  {3, "it", "fonts/eu.fnt", 4},
    {4, "de", "fonts/eu.fnt", 5},  {5, "es", "fonts/eu.fnt", 6},  {11, "pt", "fonts/eu.fnt", 7},
    {6, "nl", "fonts/eu.fnt", 12}, {7, "ru", "fonts/ru.fnt", 8},  {9, "ja", "fonts/ja.fnt", 9},
    {1, "zh", "fonts/zh.fnt", 10}, {8, "ko", "fonts/ko.fnt", 11}, {15, "tr", "fonts/tr.fnt", 13},
    {13, "no", "fonts/nd.fnt", 14}, {14, "pl", "fonts/nd.fnt", 16}, {20, "da", "fonts/nd.fnt", 15},
    {21, "th", "fonts/th.fnt", 17},
};

// Languages a device may report that the game does not offer.
const int UNSUPPORTED[] = {10, 12, 16, 17, 18, 19, 22, 99, -1};

class kzLanguageTest : public LocFixture {
protected:
    // Reads a table holding "<code>-text" in every language's column, as the given language.
    std::string ReadColumn(int language) {
        // Each column holds its own code, so a read from the wrong column shows up as another
        // language's text. If the row is not read at all, the lookup at the end gives an empty
        // string, which matches no expectation.
        std::map<std::string, std::string> texts;
        TextRow row{"t", {}};
        for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
            row.texts[info.code] = std::string(info.code) + "-text";
        }
        WriteAsset("loc/columns.csv", TextTable({row}));
        kzTextCSVParser parser(false);
        parser.Load(static_cast<kzLanguage>(language), "loc/columns.csv", texts);
        return texts["t"];
    }
};

TEST_F(kzLanguageTest, SupportedLanguages) {
    ASSERT_EQ(kzLoc::GetLanguages().size(), std::size(LANGUAGES));
    for (size_t i = 0; i < std::size(LANGUAGES); ++i) {
        const LanguageCase& expected = LANGUAGES[i];
        const kzLanguage language = static_cast<kzLanguage>(expected.value);
        SCOPED_TRACE(expected.code);
        EXPECT_EQ(kzLoc::GetLanguages()[i], language);
        EXPECT_EQ(kzLoc::GetLanguageAsString(language), expected.code);
        EXPECT_EQ(kzLoc::GetLanguageAsType(expected.code), language);
        EXPECT_EQ(kzLoc::_GetFontFileFromLanguage(language), expected.fontFile);
        EXPECT_EQ(ReadColumn(expected.value), std::string(expected.code) + "-text");

        kzLoc::SetLanguage(language);
        EXPECT_EQ(kzLoc::GetLanguage(), language);
    }
}

TEST_F(kzLanguageTest, UnsupportedLanguagesAreEnglish) {
    for (const int value : UNSUPPORTED) {
        const kzLanguage language = static_cast<kzLanguage>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(kzLoc::GetLanguageAsString(language), "en");
        EXPECT_EQ(kzLoc::_GetFontFileFromLanguage(language), "fonts/eu.fnt");
        EXPECT_EQ(ReadColumn(value), "en-text");

        // Russian goes first because an unset language also reads as English; the result below
        // must therefore come from the second call.
        kzLoc::SetLanguage(LANG_RUSSIAN);
        kzLoc::SetLanguage(language);
        EXPECT_EQ(kzLoc::GetLanguage(), LANG_ENGLISH);
    }
    // The match is exact in case and length: "EN" is not "en", and "fra" is not taken for "fr".
    for (const char* code : {"xx", "", "EN", "fra"}) {
        EXPECT_EQ(kzLoc::GetLanguageAsType(code), LANG_ENGLISH) << code;
    }
    EXPECT_EQ(kzLoc::GetLanguageAsType(nullptr), LANG_ENGLISH);
}

TEST_F(kzLanguageTest, LanguageWithoutItsFontIsEnglish) {
    // Only the two fonts written here can be found now. Empty files are enough, since SetLanguage
    // needs the font to exist and no test step loads it.
    WithoutFontFixtures();
    WriteAsset("fonts/eu.fnt", "");
    WriteAsset("fonts/ja.fnt", "");
    testsupport::LogCapture log;

    kzLoc::SetLanguage(LANG_JAPANESE);
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_JAPANESE);
    kzLoc::SetLanguage(LANG_THAI);
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_ENGLISH);
    EXPECT_TRUE(log.contains("Error: no font for th, using English"));
}

TEST_F(kzLanguageTest, ATestRunTakesAnOfferedLanguageWithoutItsFont) {
    WithoutFontFixtures();
    // TestMode is global, so both results are kept in locals and the flag is cleared before they
    // are checked; later tests then start without it. The mode lifts the font condition only: 99
    // is still not an offered language and becomes English.
    kzTest::TestMode = true;
    kzLoc::SetLanguage(LANG_THAI);
    const kzLanguage thai = kzLoc::GetLanguage();
    kzLoc::SetLanguage(static_cast<kzLanguage>(99));
    const kzLanguage unsupported = kzLoc::GetLanguage();
    kzTest::TestMode = false;
    EXPECT_EQ(thai, LANG_THAI);
    EXPECT_EQ(unsupported, LANG_ENGLISH);
}

TEST_F(kzLanguageTest, LanguageNotSet) {
    testsupport::LogCapture log;
    // Asking does not set anything: the call answers English and logs, yet IsLanguageSet stays
    // false afterwards.
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_ENGLISH);
    EXPECT_TRUE(log.contains("Error: language not set"));
    EXPECT_FALSE(loc->IsLanguageSet());

    log.clear();
    kzLoc::SetLanguage(LANG_GERMAN);
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_GERMAN);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace

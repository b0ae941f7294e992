/*
 * Covers what happens to a text between the table and the screen: encoding a code point, choosing
 * between two wordings, replacing tags, and building dates, durations and numbers. The first two
 * need no kzLoc object and run as plain tests. The others use the fixture, since replacements and
 * loaded texts belong to the current kzLoc. Replacements are applied by ParseLoc, while dates and
 * durations look up their patterns in a loaded table.
 */
#include <gtest/gtest.h>

#include <string>

#include "kzlib/loc/kzLoc.h"
#include "tests/kzlib/loc/kzLocFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::LocFixture;
using kztest::TextTable;

TEST(kzLocText, HexCodePointToUTF8) {
    // The values sit on both sides of each length change: 0x7F is the last one-byte code and 0x80
    // the first of two bytes, 0x7FF the last of two and 0x800 the first of three. For 8364, or
    // 0x20AC, the top four bits give E2, the next six 82 and the last six AC.
    const std::pair<unsigned, std::string> cases[] = {
        {65, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {233, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {8364, "\xE2\x82\xAC"},
        {0x20C1, "\xE2\x83\x81"},
        {0xFFFF, "\xEF\xBF\xBF"},
    };
    for (const auto& [codePoint, bytes] : cases) {
        EXPECT_EQ(kzLoc::HexCodePointToUTF8(codePoint), bytes) << codePoint;
    }
    testsupport::LogCapture log;
    // Four-byte sequences are not supported: the first code point that needs one gives an empty
    // string and an error.
    EXPECT_EQ(kzLoc::HexCodePointToUTF8(0x10000), "");
    EXPECT_TRUE(log.contains("Error: unsupported utf8 caracter"));
}

TEST(kzLocText, ConditionalReplace) {
    struct Case {
        const char* text;
        int condition;
        const char* expected;
        bool malformed;
    };
    // Condition 0 picks the first wording and any other value, negatives included, the second.
    // Only the first colon after the key's own separates the two, so "[n:a:b:c]" has "b:c" as its
    // second. In "[[n:n:x]:" the inner part becomes "n", which leaves "[n:"; the search goes on
    // after the replacement and so does not see it. A malformed part stays as written, but parts
    // before it are already replaced.
    const Case cases[] = {
        {"[n:one:many] left", 0, "one left", false},
        {"[n:one:many] left", 3, "many left", false},
        {"[n:one:many] left", -1, "many left", false},
        {"[n:a:b] and [n:c:d], [m:x:y]", 0, "a and c, [m:x:y]", false},  // another key stays
        {"[n::s]", 0, "", false},
        {"[n:a:b:c]", 1, "b:c", false},
        {"[[n:n:x]:", 0, "[n:", false},  // a replacement that makes a new opening is left alone
        {"[n:one]", 0, "[n:one]", true},
        {"[n:one:many", 0, "[n:one:many", true},
        {"[n:a:b] [n:oops", 1, "b [n:oops", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture log;
        EXPECT_EQ(kzLoc::ConditionalReplace(c.text, "n", c.condition), c.expected);
        EXPECT_EQ(log.contains("Error: malformed conditional text"), c.malformed);
    }
}

class kzLocTextTest : public LocFixture {};

TEST_F(kzLocTextTest, TagsReplacedInKeyOrder) {
    kzLoc::AddReplacement("<b>", "<a>", false);
    kzLoc::AddReplacement("<a>", "first", false);
    // "<a>" sorts first, so the "<a>" that "<b>" leaves behind stays.
    EXPECT_EQ(kzLoc::ParseLoc("<a> <b>"), "first <a>");

    // Adding a key again replaces its earlier value.
    kzLoc::AddReplacement("<a>", "again", false);
    // True marks the tag as an icon, which wraps the value in a white color tag; false inserts the
    // value as it is.
    kzLoc::AddReplacement("<iconlight>", kzLoc::HexCodePointToUTF8(0x20C1), true);
    kzLoc::AddReplacement("<iconcell>", "", false);
    // The icon closes its phrase: a no-break space binds it to the word before it.
    EXPECT_EQ(kzLoc::ParseLoc("<a><iconcell> <iconlight>!"), "again\u00A0<color=#ffffff>\xE2\x83\x81</color>!");
}

TEST_F(kzLocTextTest, AnIconThatClosesAPhraseIsBoundToTheWordBeforeIt) {
    kzLoc::AddReplacement("<iconblock>", "B", true);
    kzLoc::AddReplacement("<hint>", "<color=#ffae42>", false);
    struct Case {
        const char* text;
        const char* parsed;
    };
    // The space before an icon becomes a no-break space when punctuation follows the icon, so a
    // line cannot start with the icon and its full stop. The ideographic full stop counts as well,
    // although it takes several bytes. An icon followed by another word keeps its plain space, an
    // icon at the start has no space to change, and a tag that is not an icon is left alone.
    const Case cases[] = {
        {"one <iconblock>.", "one\u00A0<color=#ffffff>B</color>."},
        {"one <iconblock>. Two <iconblock>, three",
         "one\u00A0<color=#ffffff>B</color>. Two\u00A0<color=#ffffff>B</color>, three"},
        {"\u4e00\u9897 <iconblock>\u3002", "\u4e00\u9897\u00A0<color=#ffffff>B</color>\u3002"},
        {"choose <iconblock> here", "choose <color=#ffffff>B</color> here"},
        {"<iconblock>.", "<color=#ffffff>B</color>."},
        {"a <hint>.", "a <color=#ffae42>."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kzLoc::ParseLoc(c.text), c.parsed) << c.text;
    }
}

struct DateCase {
    kzLanguage language;
    const char* dayMonth;
    const char* dayMon;
    const char* oneWeek;
    const char* threeMonths;
    const char* twoDays;
};

TEST_F(kzLocTextTest, DateNumberAndDurationFormats) {
    WriteAsset("loc/loc.csv",
               TextTable({
                   {"day_mon_order", {{"en", "mon_day"}, {"fr", "day_mon"}, {"ru", "day_mon"}, {"ja", "mon_day"}}},
                   {"day_mon", {{"en", "%s %d"}, {"fr", "%d %s"}, {"ru", "%d %s"}, {"ja", "%s%d日"}}},
                   {"month12", {{"en", "December"}, {"fr", "décembre"}, {"ru", "декабря"}, {"ja", "12月"}}},
                   {"month_abbr12", {{"en", "Dec"}, {"fr", "déc."}, {"ru", "дек."}, {"ja", "12月"}}},
                   {"day", {{"en", "%d day"}, {"fr", "%d jour"}, {"ru", "%d день"}, {"ja", "%d日"}}},
                   {"days", {{"en", "%d days"}, {"fr", "%d jours"}, {"ru", "%d дня"}, {"ja", "%d日"}}},
                   {"week", {{"en", "%d week"}, {"fr", "%d semaine"}, {"ru", "%d неделя"}, {"ja", "%d週間"}}},
                   {"weeks", {{"en", "%d weeks"}, {"fr", "%d semaines"}, {"ru", "%d недели"}, {"ja", "%d週間"}}},
                   {"month", {{"en", "%d month"}, {"fr", "%d mois"}, {"ru", "%d месяц"}, {"ja", "%dか月"}}},
                   {"months", {{"en", "%d months"}, {"fr", "%d mois"}, {"ru", "%d месяца"}, {"ja", "%dか月"}}},
               }));
    const DateCase cases[] = {
        {LANG_FRENCH, "25 décembre", "25 déc.", "1 semaine", "3 mois", "2 jours"},
        {LANG_RUSSIAN, "25 декабря", "25 дек.", "1 неделя", "3 месяца", "2 дня"},
        {LANG_JAPANESE, "12月25日", "12月25日", "1週間", "3か月", "2日"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(kzLoc::GetLanguageAsString(c.language));
        // Loading fixes the language, so each case needs a new kzLoc. The old one is released
        // first; a direct assignment would build the second while the first still existed, and the
        // static calls reach whichever object is current.
        loc.reset();
        loc = std::make_unique<kzLoc>();
        kzLoc::SetLanguage(c.language);
        LoadFully();
        EXPECT_EQ(kzLoc::GetLanguage(), c.language);
        // Months count from 0, while the ids count from 1: month 11 reads "month12", or
        // "month_abbr12" for the short form. The order of day and month comes from the
        // placeholders in "day_mon".
        EXPECT_EQ(kzLoc::FormatDateDayMonth(25, 11), c.dayMonth);
        EXPECT_EQ(kzLoc::FormatDateDayMon(25, 11), c.dayMon);
        // The letter picks the unit and the number picks singular or plural: P1W reads "week" and
        // P3M reads "months".
        EXPECT_EQ(kzLoc::Duration("P1W"), c.oneWeek);
        EXPECT_EQ(kzLoc::Duration("P3M"), c.threeMonths);
        EXPECT_EQ(kzLoc::Duration("P2D"), c.twoDays);
        // The desktop platform writes numbers in the C locale whatever the language.
        EXPECT_EQ(kzLoc::FormatNumber(1234.5f, 2), "1234.50");
        // With no decimals asked for, 0.25 is rounded to a whole number and written without a
        // point.
        EXPECT_EQ(kzLoc::FormatNumber(0.25f, 0), "0");
    }
}

TEST_F(kzLocTextTest, DateIdRedirectAndBadInput) {
    WriteAsset("loc/loc.csv", TextTable({
                                  {"day_mon", {{"en", "%s %d"}}},
                                  {"DAY_MON", {{"en", "%d %s"}}},
                                  {"month1", {{"en", "January"}}},
                                  {"MONTH1", {{"en", "JANUARY"}}},
                                  {"week", {{"en", "%d week"}}},
                              }));
    kzLoc::SetLanguage(LANG_ENGLISH);
    LoadFully();

    std::vector<std::pair<bool, std::string>> asked;
    // The callback receives each id before it is looked up and returns the id to use instead. Here
    // it uppercases the id, and the uppercase pattern has the other order, so the result shows
    // that both the month and the pattern were redirected.
    const auto upper = [&asked](bool isMonth, const std::string& id) {
        asked.emplace_back(isMonth, id);
        std::string upperId = id;
        for (char& c : upperId) {
            // toupper needs a value in the range of unsigned char; a negative char would be
            // undefined behaviour.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return upperId;
    };
    EXPECT_EQ(kzLoc::FormatDateDayMonth(3, 0), "January 3");
    EXPECT_EQ(kzLoc::FormatDateDayMonth(3, 0, upper), "3 JANUARY");
    // The month is asked for before the pattern, and only the month's id comes with true.
    EXPECT_EQ(asked, (std::vector<std::pair<bool, std::string>>{{true, "month1"}, {false, "day_mon"}}));

    // None of these is a P, a number and a known unit: years are not supported, and the letter P
    // must be a capital.
    for (const char* period : {"P", "P1", "X1W", "P2Y", "p1W", ""}) {
        EXPECT_EQ(kzLoc::Duration(period), "") << period;
    }
    testsupport::LogCapture log;
    EXPECT_EQ(kzLoc::Duration("PxW"), "");
    EXPECT_TRUE(log.contains("Error: invalid period PxW"));
    log.clear();
    // Month 12 leads to the id "month13", which no table holds. The placeholder text then takes
    // the month's place in the pattern and the day is still filled in.
    EXPECT_EQ(kzLoc::FormatDateDayMonth(3, 12), "--UNKNOWN ID-- 3");
    EXPECT_TRUE(log.contains("Error: unknown id month13"));
}

}  // namespace

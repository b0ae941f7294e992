/*
 * Fills placeholders in a text from at most one number and one string, and checks both the result
 * and whether an error was logged. Placeholders are matched by kind, not by position, so a
 * translation may put the day before or after the month.
 */
#include "kzlib/loc/kzLocFormat.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct FormatCase {
    const char* format;
    std::optional<int> number;
    std::optional<std::string> text;
    const char* expected;
    // False when a placeholder or stray percent sign is left over, which must be logged. With "%s
    // %s" and "x", the first %s takes the text and the second stays as written: "x %s".
    bool fits;
};

TEST(kzLocFormat, FillsByKindWhereverThePlaceholdersStand) {
    const FormatCase cases[] = {
        {"%d %s", 25, "mars", "25 mars", true},
        {"%s %d", 25, "March", "March 25", true},
        {"%s%d日", 25, "12月", "12月25日", true},
        {"%i days", 3, std::nullopt, "3 days", true},
        {"a day", 1, std::nullopt, "a day", true},           // a value may go unused
        {"100%% %s", std::nullopt, "done", "100% done", true},
        {"%s levels", std::nullopt, "12", "12 levels", true},
        {"%d-%d", 4, std::nullopt, "4-%d", false},            // one number only
        {"%s %s", 1, "x", "x %s", false},
        {"%s", 7, std::nullopt, "%s", false},                  // no text given
        {"%x %n %5d", 1, "t", "%x %n %5d", false},             // nothing printf would read
        {"50 % off", std::nullopt, std::nullopt, "50 % off", false},
        {"ends with %", 1, std::nullopt, "ends with %", false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        // A new capture for each case keeps an earlier error from counting for this one.
        testsupport::LogCapture log;
        // The view points into the case's own string, which outlives the call.
        const std::optional<std::string_view> text = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
        EXPECT_EQ(kzLocFormat::Fill(c.format, c.number, text), c.expected);
        EXPECT_EQ(log.contains(std::string("Error: text does not fit its values: ") + c.format), !c.fits);
    }
}

}  // namespace

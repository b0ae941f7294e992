/*
 * Checks the two places a log line goes: the engine's log, where category and text are joined by a
 * colon, and an optional store function that receives them apart. Tests that install storeLine
 * clear g_stored first and put nullptr back before their checks, so no later line reaches it.
 */
#include "kzlib/core/kzLog.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

std::vector<std::pair<std::string, std::string>> g_stored;
void storeLine(const std::string& category, const std::string& text) { g_stored.emplace_back(category, text); }

TEST(kzLog, EngineLineIsCategoryColonBlankText) {
    testsupport::LogCapture capture;
    kzLogError("could not load %s", "version");
    kzLog("", "%d", 7);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Error: could not load version", ": 7"}));
}

TEST(kzLog, StoreGetsTextWithoutPrefixOnceInstalled) {
    testsupport::LogCapture capture;
    g_stored.clear();
    // Logged with no store installed, so it must not count towards the single stored line expected
    // below.
    kzLogError("before");
    kzSetLogStore(&storeLine);
    kzLog("Debug", "UI Message: %s", "play");
    kzSetLogStore(nullptr);
    ASSERT_EQ(g_stored.size(), 1u);
    EXPECT_EQ(g_stored[0].first, "Debug");
    EXPECT_EQ(g_stored[0].second, "UI Message: play");
}

// A lone surrogate has no multibyte form in any locale, so "%ls" cannot format it.
const wchar_t* const UNFORMATTABLE = L"\xD800";

TEST(kzLog, LineThatCannotBeFormattedIsReportedAsAnError) {
    testsupport::LogCapture capture;
    g_stored.clear();
    kzSetLogStore(&storeLine);
    kzLog("Platform", "%ls", UNFORMATTABLE);
    kzSetLogStore(nullptr);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Error: Log error"});
    // The category is replaced as well as the text: "Platform" appears in neither place.
    EXPECT_EQ(g_stored, (std::vector<std::pair<std::string, std::string>>{{"Error", "Log error"}}));
}

}  // namespace

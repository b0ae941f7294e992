/*
 * Exercises the line store that a kzDebug object fills while it is the current one. kzLogError,
 * kzLog and the object's own Log feed it, and LogCapture watches the engine's log beside it. Each
 * case builds its debug object first and then reads the stored lines back through GetLogs.
 */
#include "kzlib/debug/kzDebug.h"

#include <gtest/gtest.h>

#include "kzlib/core/kzLog.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(kzDebug, StoresEveryLineFromItsConstructionOn) {
    testsupport::LogCapture capture;
    kzLogError("before");
    kzDebug debug;
    kzLogError("after %d", 1);
    kzLog("", "IdealSize: %.1f %.1f", 1.0, 2.0);
    EXPECT_TRUE(capture.contains(": IdealSize: 1.0 2.0"));
    const std::vector<kzDebugLogs::LogLine>& lines = debug.GetLogs().GetLines();
    // Three texts were logged, but "before" came ahead of the construction and is not stored.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].category, "Error");
    EXPECT_EQ(lines[0].text, "after 1");
    EXPECT_EQ(lines[0].frame, 0);
    EXPECT_EQ(lines[1].category, "");
    EXPECT_EQ(lines[1].text, "IdealSize: 1.0 2.0");
}

TEST(kzDebug, LongTextIsCutTo2044Characters) {
    kzDebug debug;
    const std::string text(3000, 'x');
    kzLogError("%s", text.c_str());
    debug.Log("Debug", "%s", text.c_str());
    const std::vector<kzDebugLogs::LogLine>& lines = debug.GetLogs().GetLines();
    // Both routes cut the 3000 characters down to 2044.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, std::string(2044, 'x'));
    EXPECT_EQ(lines[1].text, std::string(2044, 'x'));
}

TEST(kzDebug, SecondManagerIsReportedIntoTheFirstStoreAndTakesOver) {
    kzDebug first;
    {
        kzDebug second;
        EXPECT_EQ(kzDebug::Get(), &second);
        // The second constructor logs its complaint while the first object still receives lines,
        // so it lands there.
        ASSERT_EQ(first.GetLogs().GetLines().size(), 1u);
        EXPECT_EQ(first.GetLogs().GetLines()[0].text, "already exising kzDebug");
        kzLogError("to the second");
        EXPECT_EQ(second.GetLogs().GetLines().size(), 1u);
    }
    // Destroying the second leaves no current object; the first does not come back, and its count
    // stays at 1.
    EXPECT_EQ(kzDebug::Get(), nullptr);
    testsupport::LogCapture capture;
    kzLogError("nowhere but the engine's log");
    EXPECT_TRUE(capture.contains("Error: nowhere but the engine's log"));
    EXPECT_EQ(first.GetLogs().GetLines().size(), 1u);
}

TEST(kzDebug, TextThatCannotBeFormattedIsStoredAsALogError) {
    testsupport::LogCapture capture;
    kzDebug debug;
    // A lone surrogate has no multibyte form in any locale.
    debug.Log("Debug", "%ls", L"\xD800");
    const std::vector<kzDebugLogs::LogLine>& lines = debug.GetLogs().GetLines();
    ASSERT_EQ(lines.size(), 1u);
    // The replacement line also loses the caller's "Debug" category.
    EXPECT_EQ(lines[0].category, "Error");
    EXPECT_EQ(lines[0].text, "Log error");
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace

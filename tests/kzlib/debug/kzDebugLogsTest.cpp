/*
 * Checks the store behind the log window: which lines a category argument, the latest-only switch
 * and the text filter let through, what the window writes, how names map to colours, and that
 * lines from two threads all arrive. The fixture fills a fresh store with three lines for its
 * tests. The filter is static, shared by all stores, so it is cleared after each of those tests.
 */
#include "kzlib/debug/kzDebugLogs.h"

#include <gtest/gtest.h>

#include <thread>

#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"

namespace {

std::vector<std::string> Texts(const std::vector<kzDebugLogs::LogLine>& lines) {
    std::vector<std::string> texts;
    for (const kzDebugLogs::LogLine& line : lines) {
        texts.push_back(line.category + ":" + line.text);
    }
    return texts;
}

class kzDebugLogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        logs.Add("Error", "A");
        logs.Add("Debug", "B");
        logs.Add("Error", "C");
    }
    void TearDown() override { kzDebugLogs::_filter.Clear(); }

    // ImGuiTextFilter matches against the ranges that Build parses out of the buffer, so filling
    // the buffer alone would leave the previous filter in force.
    void SetFilter(const char* text) {
        std::snprintf(kzDebugLogs::_filter.InputBuf, sizeof(kzDebugLogs::_filter.InputBuf), "%s", text);
        kzDebugLogs::_filter.Build();
    }

    kzDebugLogs logs;
};

// With the switch on, C takes A's place at the front, so Error stays ahead of Debug although its
// line is the newest. An argument only bypasses the switch here: Debug:B is still chosen for
// "Error", and the category itself is tested in _Passes.
TEST_F(kzDebugLogsTest, OnlyShowLatestKeepsOneLinePerCategoryInTheOrderTheyFirstCame) {
    EXPECT_EQ(Texts(logs._ChooseLines("")), (std::vector<std::string>{"Error:A", "Debug:B", "Error:C"}));
    logs.onlyShowLatest = true;
    EXPECT_EQ(Texts(logs._ChooseLines("")), (std::vector<std::string>{"Error:C", "Debug:B"}));
    // A category argument shows that category's lines whatever the switch.
    EXPECT_EQ(Texts(logs._ChooseLines("Error")), (std::vector<std::string>{"Error:A", "Debug:B", "Error:C"}));
    logs.Clear();
    EXPECT_TRUE(logs._ChooseLines("").empty());
}

TEST_F(kzDebugLogsTest, TheFilterPassesALineByItsCategoryOrItsText) {
    struct Case {
        const char* filter;
        const char* category;
        const char* text;
        const char* argument;
        bool shown;
    };
    // The argument and the filter must both let a line through: the empty filter accepts B, yet
    // the argument "Error" hides it because its category is Debug.
    const Case cases[] = {
        {"", "Error", "A", "", true},
        {"Error", "Error", "nothing alike", "", true},
        {"load", "Debug", "loaded the level", "", true},
        {"load", "Debug", "B", "", false},
        // Category or text: an exclusion of the category alone lets the text show the line.
        {"-Debug", "Debug", "B", "", true},
        {"-Debug", "Debug", "Debug B", "", false},
        {"Err,Deb", "Debug", "B", "", true},
        {"", "Debug", "B", "Error", false},
        {"", "Error", "A", "Error", true},
    };
    for (const Case& c : cases) {
        SetFilter(c.filter);
        EXPECT_EQ(kzDebugLogs::_Passes({0, c.category, c.text}, c.argument), c.shown)
            << "filter \"" << c.filter << "\" on " << c.category << ":" << c.text;
    }
}

TEST_F(kzDebugLogsTest, TheWindowListsFrameCategoryAndTextOfThePassingLines) {
    kztest::ImGuiTestContext gui;
    SetFilter("Error");
    const std::string text = gui.FrameText([this]() { logs.Show(""); });
    EXPECT_NE(text.find("Clear"), std::string::npos);
    EXPECT_NE(text.find("A"), std::string::npos);
    EXPECT_NE(text.find("C"), std::string::npos);
    // The search covers the whole captured window, labels included, so a capital B in any label
    // would fail this check too.
    EXPECT_EQ(text.find("B"), std::string::npos);
    const std::string category = gui.FrameText([this]() { logs.Show("Debug"); });
    EXPECT_EQ(category.find("Clear"), std::string::npos);
}

// Both shades come from one base per name, 0.4 apart: a dark component of 0.25 goes with a light
// one of 0.65. That is why the ranges are 0 to 0.6 and 0.4 to 1.
TEST(kzDebugLogsColour, ANameKeepsItsColourInEveryRunWithinItsRange) {
    const ImVec4 light = kzDebugLogs::_GetRandomColor("Error", false);
    const ImVec4 again = kzDebugLogs::_GetRandomColor("Error", false);
    EXPECT_EQ(light.x, again.x);
    EXPECT_EQ(light.y, again.y);
    EXPECT_EQ(light.z, again.z);
    const ImVec4 other = kzDebugLogs::_GetRandomColor("Debug", false);
    EXPECT_FALSE(light.x == other.x && light.y == other.y && light.z == other.z);
    const ImVec4 dark = kzDebugLogs::_GetRandomColor("Error", true);
    for (float c : {light.x, light.y, light.z}) {
        EXPECT_GE(c, 0.4f);
        EXPECT_LE(c, 1.0f);
    }
    for (float c : {dark.x, dark.y, dark.z}) {
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, 0.6f);
    }
    EXPECT_FLOAT_EQ(dark.x + 0.4f, light.x);
    EXPECT_EQ(light.w, 1.0f);
}

TEST(kzDebugLogsThreads, LinesLoggedFromOtherThreadsAreAllStored) {
    // Must exist before the first kzLog call, which reaches it without being handed it.
    kzDebug debug;
    constexpr int LINES = 200;
    std::thread other([]() {
        for (int i = 0; i < LINES; ++i) {
            kzLog("Platform", "from the Java thread %d", i);
        }
    });
    for (int i = 0; i < LINES; ++i) {
        kzLog("Debug", "from the main thread %d", i);
    }
    // Joined before counting, so that no line is still being added. The count is exact, 400, so a
    // dropped line or an extra one fails the test.
    other.join();
    EXPECT_EQ(debug.GetLogs().GetLines().size(), 2u * LINES);
}

}  // namespace

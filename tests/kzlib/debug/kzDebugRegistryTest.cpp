/*
 * Follows the debug windows from registration to screen: the order AddDebug keeps them in, the ini
 * sections that carry ticks and the log filter into the next run, and the menu that lists the
 * windows and draws the ticked ones. A last test covers the node and sprite counts of the tree
 * walk. The tests build their own kzDebug objects, but the log filter is static and outlives them,
 * so the tests that change it also clear it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/debug/ImGui_ImplKZ.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzNodesInfo.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

std::vector<std::string> Names(const kzDebug& debug) {
    std::vector<std::string> names;
    for (const kzDebug::CustomDebug& window : debug.GetRegistry()) {
        names.push_back(window.category + "/" + window.name);
    }
    return names;
}

// Bytes, not letters, decide the order: capitals come before small letters, so "Performance"
// precedes "kzAds" within kzLibs, and "Game" precedes "kzLibs". A name that begins another comes
// first, as "Log" before "Logs".
TEST(kzDebugRegistry, SortsStablyByCategoryThenNameByteByByte) {
    kzDebug debug;
    int drawnFirst = 0;
    int drawnSecond = 0;
    debug.AddDebug("kzAds", {}, "kzLibs", true);
    debug.AddDebug("Demo", {}, "zDemos", false);
    debug.AddDebug("Performance", {}, "kzLibs", true);
    debug.AddDebug("SaveData", [&]() { ++drawnFirst; }, "Game", true);
    debug.AddDebug("Logs", {}, "kzLibs", true);
    debug.AddDebug("SaveData", [&]() { ++drawnSecond; }, "Game", true);
    debug.AddDebug("Log", {}, "kzLibs", true);
    EXPECT_EQ(Names(debug), (std::vector<std::string>{"Game/SaveData", "Game/SaveData", "kzLibs/Log", "kzLibs/Logs",
                                                       "kzLibs/Performance", "kzLibs/kzAds", "zDemos/Demo"}));
    // Equal keys keep their order of registration.
    debug.GetRegistry()[0].draw();
    EXPECT_EQ(drawnFirst, 1);
    EXPECT_EQ(drawnSecond, 0);
}

TEST(kzDebugRegistry, ANameWithABlankIsReportedAndRegisteredAllTheSame) {
    // The capture has to be in place before AddDebug, because the report is made while
    // registering.
    testsupport::LogCapture capture;
    kzDebug debug;
    debug.AddDebug("two words", {}, "Game", true);
    EXPECT_TRUE(capture.contains("Error: should not have space in kzDebug name"));
    EXPECT_EQ(debug.GetRegistry().size(), 1u);
}

// The two settings sections written through the engine's files read back in a new run.
class kzDebugIni : public ::testing::Test {
protected:
    testsupport::WritableFolder folder;
};

// The inner block plays the first run. Its context and registry are gone before the second run
// builds new ones, so what the second run knows of the ticks can only come from the file.
TEST_F(kzDebugIni, TicksAndTheLogFilterSurviveARestart) {
    {
        kztest::ImGuiTestContext gui;
        kzDebug debug;
        debug.AddDebug("Logs", {}, "kzLibs", true);
        debug.AddDebug("Performance", {}, "kzLibs", true);
        debug.AddDebug("two words", {}, "kzLibs", true);
        debug._SetupIniSettings();
        debug._Ticked("Logs") = true;
        debug._Ticked("two words") = true;
        std::snprintf(kzDebugLogs::_filter.InputBuf, sizeof(kzDebugLogs::_filter.InputBuf), "Error,-Debug");
        gui.Frame([]() {});
        ImGui_ImplKZ_SaveIni();
    }
    const std::optional<std::string> text =
        engine::FileUtils::getInstance().getStringFromFile(ImGui_ImplKZ_IniPath());
    ASSERT_TRUE(text);
    // Performance was never touched and is still written, as 0. The name with a blank is written
    // as it stands and gets lost only on reading.
    EXPECT_NE(text->find("[kzDebugCheckboxes][Data]\nLogs = 1\nPerformance = 0\ntwo words = 1\n\n"), std::string::npos);
    EXPECT_NE(text->find("[kzDebugSettings][Data]\nLogFilter = Error,-Debug\n"), std::string::npos);

    // The static filter still holds the first run's text. Without this the later checks on it
    // would pass even if nothing were read.
    kzDebugLogs::_filter.Clear();
    kztest::ImGuiTestContext gui;
    kzDebug debug;
    debug._SetupIniSettings();
    // No window is registered in this run: ticks are kept by name, so they can be read before the
    // AddDebug calls.
    EXPECT_TRUE(debug._Ticked("Logs"));
    EXPECT_FALSE(debug._Ticked("Performance"));
    // The line of a name with a blank does not match its own form on reading.
    EXPECT_FALSE(debug._Ticked("two words"));
    EXPECT_STREQ(kzDebugLogs::_filter.InputBuf, "Error,-Debug");
    // IsActive looks at the parsed ranges, not at the buffer, so this shows that reading the
    // setting also rebuilds the filter.
    EXPECT_TRUE(kzDebugLogs::_filter.IsActive());
    kzDebugLogs::_filter.Clear();
}

TEST_F(kzDebugIni, LinesAreReadByTheirFormOnly) {
    kzDebug debug;
    struct Case {
        const char* line;
        const char* name;
        bool ticked;
    };
    const Case cases[] = {
        {"Logs = 1", "Logs", true},
        {"Performance = 2", "Performance", false},
        {"kzAds = x", "kzAds", false},
        {"kzProfiler=1", "kzProfiler", false},
    };
    // Starts ticked to tell two outcomes apart: "Performance = 2" has the right form and unticks
    // the window, as only 1 means ticked. The other two names start unticked and their malformed
    // lines leave them so.
    debug._Ticked("Performance") = true;
    for (const Case& c : cases) {
        debug._ReadCheckboxLine(c.line);
        EXPECT_EQ(debug._Ticked(c.name), c.ticked) << c.line;
    }
    // A word longer than the reader's room is cut, never written past it.
    const std::string longName(200, 'a');
    debug._ReadCheckboxLine((longName + " = 1").c_str());
    EXPECT_FALSE(debug._Ticked(longName));

    // The value ends at the first blank, so "Error, Debug" comes back as "Error,". It is also
    // limited to 63 characters, which is what remains of the 200 letters below.
    kzDebug::_ReadSettingsLine("LogFilter = Error, Debug");
    EXPECT_STREQ(kzDebugLogs::_filter.InputBuf, "Error,");
    kzDebug::_ReadSettingsLine(("LogFilter = " + longName).c_str());
    EXPECT_EQ(std::string(kzDebugLogs::_filter.InputBuf), std::string(63, 'a'));
    kzDebugLogs::_filter.Clear();
}

// The first setup finds no file and the second an empty one; the tick set beforehand has to
// survive both.
TEST_F(kzDebugIni, AMissingOrEmptyFileChangesNothing) {
    kztest::ImGuiTestContext gui;
    kzDebug debug;
    debug._Ticked("Logs") = true;
    debug._SetupIniSettings();
    EXPECT_TRUE(debug._Ticked("Logs"));
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile("", ImGui_ImplKZ_IniPath()));
    debug._SetupIniSettings();
    EXPECT_TRUE(debug._Ticked("Logs"));
    // ImGui's own defaults are 1 for the scale, 5 for the saving rate and 0 for the touch padding.
    // The file is empty, so these three values are the overlay's own and do not depend on saved
    // settings.
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 2.5f);
    EXPECT_FLOAT_EQ(ImGui::GetIO().IniSavingRate, 1.0f);
    EXPECT_FLOAT_EQ(ImGui::GetStyle().TouchExtraPadding.x, 4.0f);
}

TEST(kzDebugMenu, ListsEveryWindowWithSeparatorsBetweenCategoriesAndDrawsTheTickedOnes) {
    kztest::ImGuiTestContext gui;
    kzDebug debug;
    int inlineDrawn = 0;
    debug.AddDebug("SaveData", []() { ImGui::TextUnformatted("save panel"); }, "Game", true);
    debug.AddDebug("Logs", []() { ImGui::TextUnformatted("log panel"); }, "kzLibs", true);
    debug.AddDebug("kzSave", {}, "kzLibs", true);
    // With false as the last argument the draw function is called without a window being made for
    // it. Once ticked it therefore raises inlineDrawn, while no window of its name is found.
    debug.AddDebug("ImGuiDemo", [&]() { ++inlineDrawn; }, "zDemos", false);
    const std::string menu = gui.FrameText([&]() { debug.DrawDebugMenu(); });
    const std::string separator = "--------------------------------";
    const size_t save = menu.find("SaveData");
    const size_t logs = menu.find("Logs");
    const size_t kzSave = menu.find("kzSave");
    const size_t demo = menu.find("ImGuiDemo");
    ASSERT_NE(demo, std::string::npos);
    // ImGui writes a separator into captured text as a row of dashes. One must stand between
    // SaveData and Logs, whose categories differ, and none between Logs and kzSave, which share
    // kzLibs.
    EXPECT_NE(menu.substr(save, logs - save).find(separator), std::string::npos);
    EXPECT_EQ(menu.substr(logs, kzSave - logs).find(separator), std::string::npos);
    EXPECT_NE(menu.substr(kzSave, demo - kzSave).find(separator), std::string::npos);
    EXPECT_EQ(menu.find("log panel"), std::string::npos);

    debug._Ticked("Logs") = true;
    debug._Ticked("ImGuiDemo") = true;
    gui.Frame([&]() { debug.DrawDebugMenu(); });
    EXPECT_NE(ImGui::FindWindowByName("Logs"), nullptr);
    EXPECT_EQ(ImGui::FindWindowByName("ImGuiDemo"), nullptr);
    EXPECT_EQ(ImGui::FindWindowByName("SaveData"), nullptr);
    EXPECT_EQ(inlineDrawn, 1);
}

TEST(kzNodesInfo, CountsNodesAndSpritesByTheirVisibilityInTheTree) {
    engine::RefPtr<engine::Node> scene = engine::Node::create();
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    hidden->addChild(engine::Sprite::create());
    hidden->addChild(engine::Sprite::create());
    kzNodesInfo info;
    // The four nodes are the scene, the hidden node and its two sprites. Hiding one node takes its
    // whole subtree out of the visible counts, which leaves just the scene.
    info.Compute(scene.get(), true);
    EXPECT_EQ(info.totalNodes, 4);
    EXPECT_EQ(info.visibleNodes, 1);
    EXPECT_EQ(info.transparentNodes, 0);
    EXPECT_EQ(info.totalSprites, 2);
    EXPECT_EQ(info.visibleSprites, 0);

    hidden->setVisible(true);
    // An opacity of 4 makes the node count as transparent but not as invisible: all four nodes are
    // visible again. Its sprites are not added to the transparent ones.
    hidden->setOpacity(4);
    kzNodesInfo shown;
    shown.Compute(scene.get(), true);
    EXPECT_EQ(shown.visibleNodes, 4);
    EXPECT_EQ(shown.transparentNodes, 1);
    EXPECT_EQ(shown.visibleSprites, 2);
}

}  // namespace

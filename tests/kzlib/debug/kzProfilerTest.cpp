/*
 * Tests the profiler's recording of named sections and what it derives from them. Start and End
 * pairs fill the current frame with times and nesting depths, and EndFrame closes that frame and
 * feeds the histories and the slowest frame. Enabling takes effect only at the next EndFrame, so
 * the tests call SetEnabled and EndFrame before they record. The later tests replace the clock
 * with a variable, which makes the durations exact.
 */
#include "kzlib/debug/kzProfiler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/kzlib/debug/ImGuiTestContext.h"
#include "tests/support/LogCapture.h"

namespace {

// An empty manager class, there to give sections a class name.
class Sounds : public kzManager {};

TEST(kzProfiler, RecordsOnlyFromTheFrameAfterItIsEnabled) {
    kzProfiler profiler;
    profiler.Start("all");
    profiler.End("all");
    // While disabled, Start and End leave no trace in the frame.
    EXPECT_TRUE(profiler.GetFrame().empty());
    profiler.SetEnabled(true);
    EXPECT_FALSE(profiler.IsRecording());
    // The frame boundary turns recording on, so a frame is never recorded from its middle.
    profiler.EndFrame();
    profiler.Start("all");
    profiler.End("all");
    ASSERT_EQ(profiler.GetFrame().count("all"), 1u);
    EXPECT_GE(profiler.GetFrame().at("all").end, profiler.GetFrame().at("all").start);
}

TEST(kzProfiler, NestsSectionsAndNamesManagerSectionsAfterTheirClass) {
    kzProfiler profiler;
    profiler.SetEnabled(true);
    profiler.EndFrame();
    Sounds sounds;
    sounds.Install();
    profiler.Start("all");
    profiler.Start(&sounds);
    // Closed before "all", which makes it a child: depth 1 inside depth 0.
    profiler.End(&sounds);
    profiler.End("all");
    EXPECT_EQ(profiler.GetFrame().at("all").depth, 0);
    EXPECT_EQ(profiler.GetFrame().at("Sounds").depth, 1);
}

TEST(kzProfiler, ManagersOfOneClassEachKeepASectionOfTheirOwn) {
    testsupport::LogCapture capture;
    kzProfiler profiler;
    profiler.SetEnabled(true);
    profiler.EndFrame();
    Sounds first, second, third;
    for (Sounds* sounds : {&first, &second, &third}) {
        sounds->Install();
    }
    // The second pass shows that the numbered names are handed out again alike in a new frame,
    // with no clash reported.
    for (int frame = 0; frame < 2; ++frame) {
        profiler.Start("all");
        for (Sounds* sounds : {&first, &second, &third}) {
            profiler.Start(sounds);
            profiler.End(sounds);
        }
        profiler.End("all");
        for (const char* name : {"Sounds", "Sounds #2", "Sounds #3"}) {
            ASSERT_EQ(profiler.GetFrame().count(name), 1u) << name;
            // Siblings share one depth, as each is closed before the next one opens.
            EXPECT_EQ(profiler.GetFrame().at(name).depth, 1) << name;
        }
        profiler.EndFrame();
    }
    EXPECT_FALSE(capture.contains("already started?"));
    EXPECT_FALSE(capture.contains("already ended?"));
    EXPECT_EQ(profiler.GetHistory().count("Sounds #3"), 1u);
}

TEST(kzProfiler, SectionOpenedOrClosedTwiceIsReported) {
    testsupport::LogCapture capture;
    kzProfiler profiler;
    profiler.SetEnabled(true);
    profiler.EndFrame();
    profiler.Start("all");
    // Still open from the line above, which is what makes this an error.
    profiler.Start("all");
    EXPECT_TRUE(capture.contains("Error: already started?"));
    profiler.End("all");
    profiler.End("all");
    EXPECT_TRUE(capture.contains("Error: already ended?"));
}

// A profiler on a clock the test moves: each section takes its given milliseconds.
class kzProfilerFrames : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before recording begins, so that all times come from the same clock.
        profiler._SetClock([this]() { return now; });
        profiler.SetEnabled(true);
        profiler.EndFrame();
    }

    // "all" around "managers" and "gamemode", taking the given milliseconds in all.
    void Frame(double milliseconds, const char* extra = nullptr) {
        profiler.Start(kzProfiler::ID_ALL);
        profiler.Start("managers");
        // Half of the duration, turned into seconds: 15 ms adds 15 / 2000 = 0.0075 here and the
        // same again in "gamemode".
        now += milliseconds / 2000;
        profiler.End("managers");
        profiler.Start("gamemode");
        if (extra != nullptr) {
            // The clock stands still between these two calls, so the extra section takes 0 ms.
            profiler.Start(extra);
            profiler.End(extra);
        }
        now += milliseconds / 2000;
        profiler.End("gamemode");
        profiler.End(kzProfiler::ID_ALL);
        profiler.EndFrame();
    }

    // In seconds; the tests use only differences, so the starting value does not matter.
    double now = 100;
    kzProfiler profiler;
};

TEST_F(kzProfilerFrames, NestedSectionsMakeAChartOfTwoRows) {
    profiler.Start(kzProfiler::ID_ALL);
    profiler.Start("managers");
    profiler.End("managers");
    profiler.Start("gamemode");
    profiler.End("gamemode");
    profiler.End(kzProfiler::ID_ALL);
    // Copied before any EndFrame, while the sections are still those of the current frame.
    const kzProfiler::Frame frame = profiler.GetFrame();
    EXPECT_EQ(frame.at("all").depth, 0);
    EXPECT_EQ(frame.at("managers").depth, 1);
    EXPECT_EQ(frame.at("gamemode").depth, 1);
    // Depths 0 and 1 make two rows, however many sections share a row.
    EXPECT_FLOAT_EQ(kzProfiler::_ChartHeight(frame), 60.0f);
}

TEST_F(kzProfilerFrames, OnlyASlowerFrameReplacesTheSlowestOne) {
    Frame(15);
    EXPECT_NEAR(profiler.GetSlowest().at("all").end - profiler.GetSlowest().at("all").start, 0.015, 1e-9);
    Frame(20);
    EXPECT_NEAR(profiler.GetSlowest().at("all").end - profiler.GetSlowest().at("all").start, 0.020, 1e-9);
    Frame(10);
    // The 10 ms frame is faster than the 20 ms one and leaves it in place.
    EXPECT_NEAR(profiler.GetSlowest().at("all").end - profiler.GetSlowest().at("all").start, 0.020, 1e-9);
}

TEST_F(kzProfilerFrames, EverySectionKeepsTheLastHistoryLengthDurations) {
    for (int i = 0; i < 99; ++i) {
        Frame(10);
    }
    Frame(10, "late");
    const std::vector<double>& late = profiler.GetHistory().at("late");
    // A section first seen in the hundredth frame still gets a full history, padded with zeros in
    // front.
    ASSERT_EQ(late.size(), 600u);
    // The newest entry is left out of the count; the other 599 are padding.
    EXPECT_EQ(std::count(late.begin(), late.end() - 1, 0.0), 599);
    const std::vector<double>& all = profiler.GetHistory().at("all");
    ASSERT_EQ(all.size(), 600u);
    EXPECT_NEAR(all.back(), 0.010, 1e-9);

    Frame(30);
    // The next frame applies the new length: the oldest entries go, leaving 30 ms at index 58 and
    // 40 ms at index 59.
    profiler.SetHistoryLength(60);
    Frame(40);
    const std::vector<double>& trimmed = profiler.GetHistory().at("all");
    ASSERT_EQ(trimmed.size(), 60u);
    EXPECT_NEAR(trimmed[58], 0.030, 1e-9);
    EXPECT_NEAR(trimmed[59], 0.040, 1e-9);
    // A section missing from the frame keeps its history as it was.
    EXPECT_EQ(profiler.GetHistory().at("late").size(), 600u);
}

TEST_F(kzProfilerFrames, ThePlotShowsTheCostliestSeriesUpToMaxCurves) {
    Frame(10, "tiny");
    // Sorted by cost: 10 ms for "all", 5 ms for each half and 0 ms for "tiny", which still fits
    // under the limit.
    EXPECT_EQ(profiler._CurvesToShow(), (std::vector<std::string>{"all", "gamemode", "managers", "tiny"}));
    kztest::ImGuiTestContext gui;
    const std::string text = gui.FrameText([this]() { profiler.ImGui(); });
    EXPECT_NE(text.find("SlowestFrame:: 10.00ms"), std::string::npos);
    EXPECT_NE(text.find("Enable profiling"), std::string::npos);
}

}  // namespace

#include "kzlib/debug/kzProfiler.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

class Sounds : public kzManager {};

TEST(kzProfiler, RecordsOnlyFromTheFrameAfterItIsEnabled) {
    kzProfiler profiler;
    profiler.Start("all");
    profiler.End("all");
    EXPECT_TRUE(profiler.GetFrame().empty());
    profiler.SetEnabled(true);
    EXPECT_FALSE(profiler.IsRecording());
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
    profiler.End(&sounds);
    profiler.End("all");
    EXPECT_EQ(profiler.GetFrame().at("all").depth, 0);
    EXPECT_EQ(profiler.GetFrame().at("Sounds").depth, 1);
}

TEST(kzProfiler, SectionOpenedOrClosedTwiceIsReported) {
    testsupport::LogCapture capture;
    kzProfiler profiler;
    profiler.SetEnabled(true);
    profiler.EndFrame();
    profiler.Start("all");
    profiler.Start("all");
    EXPECT_TRUE(capture.contains("Error: already started?"));
    profiler.End("all");
    profiler.End("all");
    EXPECT_TRUE(capture.contains("Error: already ended?"));
}

}  // namespace

// The frame timings a benchmark reads back: one line a frame in order, the loading frames
// first, then the first tutorial level's; and the memory at the end. A run in real time takes
// as many frames to load as the machine makes it, so only the fixed steps surely end on the
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

struct Frame {
    long long index = 0;
    long long begin = 0;
    long long end = 0;
    std::string phase;
};

class DesktopTimingsTest : public ::testing::TestWithParam<const char*> {
protected:
    // The frames the run with these options wrote, and its memory figures.
    std::vector<Frame> Run(const std::string& options, long& resident, long& peak) {
        const testsupport::ToolRun run = testsupport::runDesktop(
            "cd " + m_folder.path() + " && mkdir -p home && HOME=" + m_folder.path() +
            "/home XDG_DATA_HOME= SDL_AUDIODRIVER=dummy " + KZ_DESKTOP + " --headless " + options +
            " --timings timings.txt");
        EXPECT_EQ(run.status, 0) << run.output;
        std::istringstream text(m_folder.read("timings.txt"));
        std::vector<Frame> frames;
        std::string kind;
        while (text >> kind) {
            if (kind == "frame") {
                Frame frame;
                text >> frame.index >> frame.begin >> frame.end >> frame.phase;
                frames.push_back(frame);
            } else if (kind == "resident_kib") {
                text >> resident;
            } else if (kind == "peak_kib") {
                text >> peak;
            }
        }
        return frames;
    }

    testsupport::TempFolder m_folder;
};

TEST_P(DesktopTimingsTest, EveryFrameInOrderThenTheMemory) {
    constexpr int FRAMES = 150;
    long resident = 0;
    long peak = 0;
    const std::vector<Frame> frames =
        Run(std::string(GetParam()) + " --frames " + std::to_string(FRAMES), resident, peak);
    ASSERT_EQ(frames.size(), static_cast<size_t>(FRAMES));
    EXPECT_EQ(frames.front().phase, "loading");
    if (std::string(GetParam()).empty()) {
        EXPECT_EQ(frames.back().phase, "interactive");
    }
    bool interactive = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].index, static_cast<long long>(i));
        EXPECT_LE(frames[i].begin, frames[i].end);
        if (i > 0) {
            EXPECT_LE(frames[i - 1].end, frames[i].begin);
        }
        EXPECT_FALSE(interactive && frames[i].phase == "loading") << "frame " << i;
        interactive = interactive || frames[i].phase == "interactive";
    }
    EXPECT_GT(resident, 0);
    EXPECT_GE(peak, resident);
}

TEST_P(DesktopTimingsTest, ARunStopsTheFramesItIsToldAfterTheLoading) {
    long resident = 0;
    long peak = 0;
    const std::vector<Frame> frames =
        Run(std::string(GetParam()) + " --frames 100000 --loaded-frames 5", resident, peak);
    ASSERT_GT(frames.size(), 5u);
    const auto loaded =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.phase == "interactive"; });
    EXPECT_EQ(frames.end() - loaded, 5);
    EXPECT_EQ(frames.front().phase, "loading");
}

INSTANTIATE_TEST_SUITE_P(Runs, DesktopTimingsTest, ::testing::Values("", "--real-time"),
                         [](const auto& info) { return std::string(info.param).empty() ? "FixedSteps" : "RealTime"; });

}  // namespace

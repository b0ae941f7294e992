// Start-up of the desktop program, headless, from the moment it is started to the first frame
// the player can use (a first run: the loading screen, then the first tutorial level), at sd
// (1280x720) and hd (1920x1080). The program writes its frames' times on the monotonic clock
// (--timings); this benchmark takes the clock just before starting it. Two kinds of run:
// - fixed: the headless frames of the tests, each waiting for the pictures asked for before it;
// - real-time: frames at the clock's pace as in a window (--real-time), loading in the
//   background while the loading screen runs.
// Against the floor of this machine: the same picture files decoded all at once, one thread
// each, plus the GL set-up (an offscreen window, its context and our renderer, in a fresh
// child process). The rounds interleave the runs and the floor, so a load on the machine
// weighs on both; each figure is given as min / median of the rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/GLSetUp.h"
#include "bench/support/StartupPictures.h"
#include "bench/support/TimedDesktopRun.h"
#include "engine/resources/Image.h"

namespace {

using benchsupport::Figures;
using benchsupport::TimedDesktopRun;

constexpr int kRounds = 5;
// At most; a run stops a few frames after its loading.
constexpr int kFixedFrames = 200;
constexpr int kRealTimeFrames = 5000;

struct Resolution {
    const char* name;
    int width;
    int height;
    bool highDefinition;
    // The first frame the player can use should come within this.
    double goalMs;
};

constexpr Resolution kResolutions[] = {{"sd", 1280, 720, false, 300}, {"hd", 1920, 1080, true, 750}};
// Against the floor, the start-up should take at most this much longer.
constexpr double kGoalRatio = 1.3;
// No frame of the loading screen should take longer.
constexpr double kGoalFrameMs = 50;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each file read and decoded on a thread of its own, all at once; -1 when one fails.
double parallelDecodeMs(const std::vector<std::string>& paths) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    std::vector<char> decoded(paths.size(), 0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        threads.emplace_back([&paths, &decoded, i] {
            std::ifstream file(paths[i], std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                                  std::istreambuf_iterator<char>());
            decoded[i] = engine::Image::decode(bytes, paths[i], std::size_t{1} << 30).has_value() ? 1 : 0;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double elapsed = millisecondsSince(start);
    return std::find(decoded.begin(), decoded.end(), 0) == decoded.end() ? elapsed : -1;
}

void BM_StartUp(benchmark::State& state, int resolutionIndex) {
    const Resolution& resolution = kResolutions[resolutionIndex];
    const std::string size = std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
    const std::vector<std::string> pictures = benchsupport::startupPictures(resolution.highDefinition);
    std::vector<double> decode, glSetUp, floor, fixed, realTime, firstFrame, longestFrame, fixedFrames, realTimeFrames,
        fixedRatio, realTimeRatio;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const double decodeMs = parallelDecodeMs(pictures);
            const std::optional<benchsupport::GLSetUp> gl =
                benchsupport::GLSetUp::measure(resolution.width, resolution.height);
            const double glMs = gl ? gl->milliseconds : -1;
            const TimedDesktopRun fixedRun = TimedDesktopRun::start(size, kFixedFrames);
            const TimedDesktopRun realTimeRun = TimedDesktopRun::start(size, kRealTimeFrames, {"--real-time"});
            if (decodeMs < 0 || glMs < 0 || !fixedRun.ok || !realTimeRun.ok) {
                const std::string why = decodeMs < 0   ? "a picture did not decode"
                                        : glMs < 0     ? "no offscreen GL context"
                                        : !fixedRun.ok ? fixedRun.error
                                                       : realTimeRun.error;
                state.SkipWithError(why.c_str());
                return;
            }
            decode.push_back(decodeMs);
            glSetUp.push_back(glMs);
            floor.push_back(decodeMs + glMs);
            fixed.push_back(fixedRun.interactiveMs);
            realTime.push_back(realTimeRun.interactiveMs);
            fixedRatio.push_back(fixedRun.interactiveMs / (decodeMs + glMs));
            realTimeRatio.push_back(realTimeRun.interactiveMs / (decodeMs + glMs));
            firstFrame.push_back(realTimeRun.firstFrameMs);
            longestFrame.push_back(realTimeRun.longestLoadingFrameMs);
            fixedFrames.push_back(fixedRun.loadingFrames);
            realTimeFrames.push_back(realTimeRun.loadingFrames);
        }
    }
    // min / median, and with a goal how many times the goal they are.
    const auto show = [](const char* what, const Figures& figures, const char* unit, double goal = 0) {
        // Ratios need two decimals to be set against their goal.
        const char* format = unit[0] == 'x' ? "  %-38s %8.2f / %8.2f %-2s" : "  %-38s %8.1f / %8.1f %-2s";
        std::printf(format, what, figures.min, figures.median, unit);
        if (goal > 0) {
            std::printf("  = %5.2f / %5.2f x the goal of %g %s", figures.min / goal, figures.median / goal, goal, unit);
        }
        std::printf("\n");
    };
    std::printf("start-up at %s (%s), %d rounds, min / median:\n", resolution.name, size.c_str(), kRounds);
    show("interactive, fixed frames", Figures::of(fixed), "ms");
    show("interactive, real time", Figures::of(realTime), "ms", resolution.goalMs);
    show("floor: parallel decode + GL set-up", Figures::of(floor), "ms");
    show("  parallel decode", Figures::of(decode), "ms");
    show("  GL set-up", Figures::of(glSetUp), "ms");
    show("to the floor, fixed frames", Figures::of(fixedRatio), "x");
    show("to the floor, real time", Figures::of(realTimeRatio), "x", kGoalRatio);
    show("first frame, real time", Figures::of(firstFrame), "ms");
    show("longest loading frame, real time", Figures::of(longestFrame), "ms", kGoalFrameMs);
    show("loading frames, fixed frames", Figures::of(fixedFrames), "");
    show("loading frames, real time", Figures::of(realTimeFrames), "");
    std::fflush(stdout);
    state.counters["interactive_ms"] = Figures::of(realTime).median;
    state.counters["x_goal"] = Figures::of(realTime).median / resolution.goalMs;
    state.counters["floor_ms"] = Figures::of(floor).median;
    state.counters["x_floor"] = Figures::of(realTimeRatio).median;
    state.counters["longest_frame_ms"] = Figures::of(longestFrame).median;
}

BENCHMARK_CAPTURE(BM_StartUp, sd, 0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, hd, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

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

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/TimedDesktopRun.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/window/Window.h"

namespace {

using benchsupport::Figures;
using benchsupport::TimedDesktopRun;

constexpr int kRounds = 5;
constexpr int kFixedFrames = 90;
constexpr int kRealTimeFrames = 400;

struct Resolution {
    const char* name;
    int width;
    int height;
    bool highDefinition;
};

constexpr Resolution kResolutions[] = {{"sd", 1280, 720, false}, {"hd", 1920, 1080, true}};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pictures a first run in English decodes before its first tutorial level, found as the
// game finds them: in hd/ first at hd, then in sd/.
std::vector<std::string> startupPictures(bool highDefinition) {
    const std::filesystem::path root = KZ_ASSET_ROOT;
    std::vector<std::filesystem::path> folders;
    if (highDefinition) {
        folders.push_back(root / "hd");
    }
    folders.push_back(root / "sd");
    const auto find = [&folders](const std::string& name) -> std::string {
        for (const std::filesystem::path& folder : folders) {
            if (std::filesystem::exists(folder / name)) {
                return (folder / name).string();
            }
        }
        return {};
    };
    std::vector<std::string> names = {"tundrel.png", "bg.png", "fonts/eu_0.png", "fonts/space_0.png"};
    for (const char* base : {"1", "2"}) {
        for (int n = 0; !find(std::string(base) + "_" + std::to_string(n) + ".plist").empty(); ++n) {
            names.push_back(std::string(base) + "_" + std::to_string(n) + ".png");
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (const std::string path = find(name); !path.empty()) {
            paths.push_back(path);
        }
    }
    return paths;
}

// Each file read and decoded on a thread of its own, all at once; -1 when one fails.
double parallelDecodeMs(const std::vector<std::string>& paths) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    std::vector<char> decoded(paths.size(), 0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        threads.emplace_back([&paths, &decoded, i] {
            std::ifstream file(paths[i], std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            decoded[i] = engine::Image::decode(bytes, paths[i], std::size_t{1} << 30).has_value() ? 1 : 0;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double elapsed = millisecondsSince(start);
    return std::find(decoded.begin(), decoded.end(), 0) == decoded.end() ? elapsed : -1;
}

// An offscreen window with its context and our renderer, made in a child process that has never
// loaded the driver; -1 when none can be made.
double glSetUpMs(const Resolution& resolution) {
    int channel[2];
    if (pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto start = std::chrono::steady_clock::now();
        engine::Window::Options options;
        options.width = resolution.width;
        options.height = resolution.height;
        options.headless = true;
        double elapsed = -1;
        {
            const std::unique_ptr<engine::Window> window = engine::Window::open(options);
            const std::unique_ptr<engine::GLRenderer> renderer =
                window ? engine::GLRenderer::create(window->getDrawableSize()) : nullptr;
            if (renderer) {
                glFinish();
                elapsed = millisecondsSince(start);
            }
        }
        const ssize_t written = write(channel[1], &elapsed, sizeof elapsed);
        _exit(written == sizeof elapsed ? 0 : 1);
    }
    close(channel[1]);
    double elapsed = -1;
    if (child < 0 || read(channel[0], &elapsed, sizeof elapsed) != sizeof elapsed) {
        elapsed = -1;
    }
    close(channel[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return elapsed;
}

void BM_StartUp(benchmark::State& state, int resolutionIndex) {
    const Resolution& resolution = kResolutions[resolutionIndex];
    const std::string size = std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
    const std::vector<std::string> pictures = startupPictures(resolution.highDefinition);
    std::vector<double> decode, glSetUp, floor, fixed, realTime, firstFrame, longestFrame, fixedFrames, realTimeFrames,
        fixedRatio, realTimeRatio;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const double decodeMs = parallelDecodeMs(pictures);
            const double glMs = glSetUpMs(resolution);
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
    const auto show = [](const char* what, const Figures& figures, const char* unit) {
        std::printf("  %-44s %8.1f / %8.1f %s\n", what, figures.min, figures.median, unit);
    };
    std::printf("start-up at %s (%s), %d rounds, min / median:\n", resolution.name, size.c_str(), kRounds);
    show("interactive, fixed frames", Figures::of(fixed), "ms");
    show("interactive, real time", Figures::of(realTime), "ms");
    show("floor: parallel decode + GL set-up", Figures::of(floor), "ms");
    show("  parallel decode", Figures::of(decode), "ms");
    show("  GL set-up", Figures::of(glSetUp), "ms");
    show("ratio to the floor, fixed frames", Figures::of(fixedRatio), "x");
    show("ratio to the floor, real time", Figures::of(realTimeRatio), "x");
    show("first frame, real time", Figures::of(firstFrame), "ms");
    show("longest loading frame, real time", Figures::of(longestFrame), "ms");
    show("loading frames, fixed frames", Figures::of(fixedFrames), "");
    show("loading frames, real time", Figures::of(realTimeFrames), "");
    std::fflush(stdout);
    state.counters["interactive_ms"] = Figures::of(realTime).median;
    state.counters["floor_ms"] = Figures::of(floor).median;
    state.counters["x_floor"] = Figures::of(realTimeRatio).median;
    state.counters["longest_frame_ms"] = Figures::of(longestFrame).median;
}

BENCHMARK_CAPTURE(BM_StartUp, sd, 0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, hd, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

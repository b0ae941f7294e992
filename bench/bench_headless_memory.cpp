// The memory of a long offscreen run: the frames of the desktop program's headless loop (the
// director's step, then the window's swap, nothing else) with a few hundred turning sprites,
// and the process's resident memory (its own /proc/self/status) after 100 frames and after
// 5,000. The driver must not queue frames without end: the run fails when the later figure is
// more than a few megabytes above the earlier one.
// Then the game's own memory: the desktop program's first run, headless at sd (1280x720) and
// hd (1920x1080), with its resident memory at the end (ten frames into the first tutorial
// level) and at its peak. The ratio sets what the run holds beyond a process with only
// the GL context and our renderer (made in a child first) against the decoded size of the
// pictures it loads: about 2 when each is held twice (our copy and the driver's), 1 when once.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/GLSetUp.h"
#include "bench/support/StartupPictures.h"
#include "bench/support/TimedDesktopRun.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/Sprite.h"
#include "engine/window/Window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 300;
constexpr int kEarlyFrames = 100;
constexpr int kFrames = 5000;
constexpr double kAllowedGrowthMiB = 4;

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

void BM_HeadlessRunMemory(benchmark::State& state) {
    engine::Window::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    const std::unique_ptr<engine::Window> window = engine::Window::open(options);
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    const std::unique_ptr<engine::GLRenderer> renderer = engine::GLRenderer::create(window->getDrawableSize());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(kWidth, kHeight)));
    director->setRenderer(renderer.get());
    engine::Scene* scene = engine::Scene::create();
    engine::Texture2D* texture =
        engine::Texture2D::create(*engine::Image::fromRgba(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)));
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(engine::Vec2(static_cast<float>(i * 37 % kWidth), static_cast<float>(i * 53 % kHeight)));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);

    double early = 0;
    double late = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            for (engine::Sprite* sprite : sprites) {
                sprite->setRotation(sprite->getRotation() + 1.5f);
            }
            director->step(1.0f / 60);
            window->swapBuffers();
            if (frame == kEarlyFrames) {
                early = residentMiB();
            }
        }
        late = residentMiB();
    }
    director->reset();
    state.counters["rss_after_100_MiB"] = early;
    state.counters["rss_after_5000_MiB"] = late;
    state.counters["growth_MiB"] = late - early;
    if (late - early > kAllowedGrowthMiB) {
        const std::string message = "resident memory grew from " + std::to_string(early) + " MiB after " +
                                    std::to_string(kEarlyFrames) + " frames to " + std::to_string(late) + " MiB after " +
                                    std::to_string(kFrames);
        state.SkipWithError(message.c_str());
    }
}


// At most; a run stops a few frames after its loading.
constexpr int kGameFrames = 300;
constexpr int kGameRounds = 3;

void BM_GameMemory(benchmark::State& state, int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const double pictures =
        static_cast<double>(benchsupport::decodedBytes(benchsupport::startupPictures(width > 1280))) / (1024 * 1024);
    std::vector<double> resident;
    std::vector<double> peak;
    std::vector<double> times;
    for (auto _ : state) {
        for (int round = 0; round < kGameRounds; ++round) {
            const std::optional<benchsupport::GLSetUp> gl = benchsupport::GLSetUp::measure(width, height);
            const benchsupport::TimedDesktopRun run = benchsupport::TimedDesktopRun::start(size, kGameFrames);
            if (!gl || !run.ok) {
                state.SkipWithError(gl ? run.error.c_str() : "no offscreen GL context");
                return;
            }
            resident.push_back(run.residentMiB);
            peak.push_back(run.peakMiB);
            times.push_back((run.residentMiB - gl->residentMiB) / pictures);
        }
    }
    const benchsupport::Figures held = benchsupport::Figures::of(resident);
    std::printf("game memory at %s, %d runs, median: resident %.1f MiB, peak %.1f MiB; beyond the GL set-up it "
                "holds %.2f x the %.1f MiB of its pictures decoded\n",
                size.c_str(), kGameRounds, held.median, benchsupport::Figures::of(peak).median,
                benchsupport::Figures::of(times).median, pictures);
    std::fflush(stdout);
    state.counters["resident_MiB"] = held.median;
    state.counters["peak_MiB"] = benchsupport::Figures::of(peak).median;
    state.counters["x_pictures"] = benchsupport::Figures::of(times).median;
}

BENCHMARK_CAPTURE(BM_GameMemory, sd, 1280, 720)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameMemory, hd, 1920, 1080)->Iterations(1)->Unit(benchmark::kMillisecond);
// After the game's runs: those measure the GL set-up in children, before this process loads the driver.
BENCHMARK(BM_HeadlessRunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

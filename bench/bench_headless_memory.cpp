// The memory of a long offscreen run: the frames of the desktop program's headless loop (the
// director's step, then the window's swap, nothing else) with a few hundred turning sprites,
// and the process's resident memory (its own /proc/self/status) after 100 frames and after
// 5,000. The driver must not queue frames without end: the run fails when the later figure is
// more than a few megabytes above the earlier one.
// Then the game's own memory: the desktop program's first run, headless at sd (1280x720) and
// hd (1920x1080), with its resident memory at the end of 120 frames (the first tutorial level
// is up by then) and at its peak.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Figures.h"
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

BENCHMARK(BM_HeadlessRunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kGameFrames = 120;
constexpr int kGameRounds = 3;

void BM_GameMemory(benchmark::State& state, const char* size) {
    std::vector<double> resident;
    std::vector<double> peak;
    for (auto _ : state) {
        for (int round = 0; round < kGameRounds; ++round) {
            const benchsupport::TimedDesktopRun run = benchsupport::TimedDesktopRun::start(size, kGameFrames);
            if (!run.ok) {
                state.SkipWithError(run.error.c_str());
                return;
            }
            resident.push_back(run.residentMiB);
            peak.push_back(run.peakMiB);
        }
    }
    state.counters["resident_MiB"] = benchsupport::Figures::of(resident).median;
    state.counters["peak_MiB"] = benchsupport::Figures::of(peak).median;
}

BENCHMARK_CAPTURE(BM_GameMemory, sd, "1280x720")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameMemory, hd, "1920x1080")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

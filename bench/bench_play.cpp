// One frame of two screens of the game, as the desktop runs them over the built asset tree:
// - the play screen at 12 x 12 and 16 x 16, on a level whose lights are all placed, each
//   shining its four rays (the game's update, the board's rays and items, the actions and the
//   draw submission), on the null renderer and on the GL renderer offscreen; the packs hold no
//   16 x 16 level, so a random one (a light and a block in every row and column, planets here
//   and there) takes the place of the first 12 x 12 level;
// - the main menu's level grid of the first classic pack with 12 x 12 levels, on the GL
//   renderer offscreen.
// Each reports its draw calls a frame and the median of its frames' main-thread CPU time, and
// how many times the goal they are: the play screen's frame within 0.5 ms, the level grid in
// about 11 draw calls.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Figures.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/window/Window.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LevelsNode.h"
#include "game/model/Level.h"
#include "game/play/GMGame.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzTest.h"
#include "tests/support/RandomLevel.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMaxFrames = 3000;
// The largest board of the packs.
constexpr unsigned kPackBoard = 12;
// Two seconds: a screen's entrance is over.
constexpr int kSettleFrames = 120;

class GameScreens {
public:
    explicit GameScreens(bool gl) {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        if (gl) {
            engine::Window::Options options;
            options.width = kWidth;
            options.height = kHeight;
            options.headless = true;
            m_window = engine::Window::open(options);
            if (!m_window) {
                return;
            }
            m_renderer = engine::GLRenderer::create(m_window->getDrawableSize());
            director->setRenderer(m_renderer.get());
        }
        director->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(kWidth, kHeight)));
        m_writable = std::filesystem::temp_directory_path() / ("bench_play_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_writable);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(KZ_ASSET_ROOT "/");
        files.setSearchPaths({});
        files.setWritablePath(m_writable.string() + "/");
        kzTest::TestMode = true;
        m_game = std::make_unique<ORV>(nullptr);
        m_game->onLaunchFinished();
        m_ready = _Until([] { return _Playing(); });
    }
    ~GameScreens() {
        m_game.reset();
        engine::Director::getInstance()->reset();
        m_renderer.reset();
        m_window.reset();
        std::filesystem::remove_all(m_writable);
    }

    unsigned drawCalls() const { return m_renderer ? m_renderer->getDrawnBatches() : 0; }
    void frame() {
        engine::Director::getInstance()->step(1.0f / 60);
        if (m_window) {
            m_window->swapBuffers();
            glFinish();
        }
    }

    // Plays the first classic level of that size with the solution but one block in: every light
    // shines and the level is still played.
    bool openLevel(unsigned size) {
        int index = 0;
        Pack* pack = m_ready ? _FirstPackWith(kPackBoard, index) : nullptr;
        if (pack == nullptr) {
            return false;
        }
        if (size != kPackBoard) {
            pack->GetLevelDef(static_cast<unsigned>(index)) = _RandomBoard(static_cast<int>(size));
        }
        GMGame::_s_pack_id = pack->GetId();
        GMGame::_s_level_id = index;
        GMGame& game = *GMGame::Get();
        game._SetState(GMGame::GS_LOAD);
        bool blockLeft = false;
        for (Cell* cell : game.GetLevel()->GetCells()) {
            const bool leave = !blockLeft && cell->solution == CT_BLOCK;
            blockLeft = blockLeft || leave;
            cell->current = leave ? CT_UNKNOWN : cell->solution;
        }
        game.LevelChanged();
        return _Settle() && game.GetState() == GMGame::GS_PLAYING;
    }

    // The main menu on the level grid of the first classic pack with the largest boards.
    bool openLevelGrid() {
        int index = 0;
        Pack* pack = m_ready ? _FirstPackWith(kPackBoard, index) : nullptr;
        if (pack == nullptr) {
            return false;
        }
        GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, pack, index);
        m_game->SetGameModeId(GMMainMenu::MODE_ID);
        return _Until([] { return GMMainMenu::Get() != nullptr && GMMainMenu::Get()->GetLevelGrid() != nullptr; }) &&
               _Settle() && GMMainMenu::Get()->GetOpenedScreen() == GMMainMenu::SCREEN_LEVELS;
    }

private:
    static bool _Playing() { return GMGame::Get() != nullptr && GMGame::Get()->GetState() == GMGame::GS_PLAYING; }

    static testlevels::Grid _RandomBoard(int size) {
        std::mt19937 random(static_cast<unsigned>(size));
        testlevels::Grid grid = testlevels::RandomPieces(size, random);
        std::bernoulli_distribution planet(0.15);
        for (std::string& row : grid) {
            for (char& c : row) {
                if (c == '.' && planet(random)) {
                    c = '0';
                }
            }
        }
        testlevels::ComputeDigits(grid);
        return grid;
    }

    static Pack* _FirstPackWith(unsigned size, int& index) {
        Packs* packs = Packs::Get();
        for (int p = 0; p < packs->GetNbClassicPacks(); ++p) {
            Pack* pack = packs->GetClassicPack(p);
            for (int i = 0; i < pack->GetNbLevels(); ++i) {
                if (pack->GetLevelDef(static_cast<unsigned>(i)).size() == size) {
                    index = i;
                    return pack;
                }
            }
        }
        return nullptr;
    }

    template <class Condition>
    bool _Until(Condition condition) {
        for (int i = 0; i < kMaxFrames && !condition(); ++i) {
            engine::TextureCache::getInstance().waitForAsyncLoads();
            frame();
        }
        return condition();
    }

    bool _Settle() {
        int frames = 0;
        return _Until([&frames] { return ++frames > kSettleFrames; });
    }

    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    std::unique_ptr<ORV> m_game;
    std::filesystem::path m_writable;
    bool m_ready = false;
};

constexpr double kGoalFrameMicroseconds = 500;
constexpr double kGoalGridDrawCalls = 11;

double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void run(benchmark::State& state, GameScreens& screens, bool ready, const char* what) {
    if (!ready) {
        state.SkipWithError(what);
        return;
    }
    std::vector<double> cpu;
    for (auto _ : state) {
        const double start = threadCpuMicroseconds();
        screens.frame();
        cpu.push_back(threadCpuMicroseconds() - start);
    }
    state.counters["draw_calls"] = screens.drawCalls();
    state.counters["cpu_median_us"] = benchsupport::Figures::of(cpu).median;
}

void BM_PlayFrameNullRenderer(benchmark::State& state) {
    GameScreens screens(false);
    const bool ready = screens.openLevel(static_cast<unsigned>(state.range(0)));
    run(state, screens, ready, "no level of that size");
}

void BM_PlayFrameGLOffscreen(benchmark::State& state) {
    GameScreens screens(true);
    const bool ready = screens.openLevel(static_cast<unsigned>(state.range(0)));
    run(state, screens, ready, "no offscreen GL context, or no level of that size");
    if (ready) {
        state.counters["x_goal"] = state.counters["cpu_median_us"] / kGoalFrameMicroseconds;
    }
}

void BM_LevelGridGLOffscreen(benchmark::State& state) {
    GameScreens screens(true);
    const bool ready = screens.openLevelGrid();
    run(state, screens, ready, "no offscreen GL context, or no pack with 12 x 12 levels");
    if (ready) {
        state.counters["x_goal"] = state.counters["draw_calls"] / kGoalGridDrawCalls;
    }
}

}  // namespace

BENCHMARK(BM_PlayFrameNullRenderer)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameGLOffscreen)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelGridGLOffscreen)->Unit(benchmark::kMicrosecond);

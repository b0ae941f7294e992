// One frame of the play screen (the game's update, the board's rays and items, the actions and
// the draw submission) on a 12 x 12 level whose lights are all placed, each shining its four
// rays: on the
// null renderer and on the GL renderer offscreen. The game runs as the desktop runs it, over the
// built asset tree.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/window/Window.h"
#include "game/app/ORV.h"
#include "game/model/Level.h"
#include "game/play/GMGame.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzTest.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBoardSize = 12;
constexpr int kMaxFrames = 3000;

class PlayScreen {
public:
    explicit PlayScreen(bool gl) {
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
        m_ready = _Until([] { return GMGame::Get() != nullptr && GMGame::Get()->GetState() == GMGame::GS_PLAYING; }) &&
                  _LoadBigLevel();
    }
    ~PlayScreen() {
        m_game.reset();
        engine::Director::getInstance()->reset();
        m_renderer.reset();
        m_window.reset();
        std::filesystem::remove_all(m_writable);
    }

    bool isReady() const { return m_ready; }
    unsigned drawCalls() const { return m_renderer ? m_renderer->getDrawnBatches() : 0; }
    void frame() {
        engine::Director::getInstance()->step(1.0f / 60);
        if (m_window) {
            m_window->swapBuffers();
            glFinish();
        }
    }

private:
    template <class Condition>
    bool _Until(Condition condition) {
        for (int i = 0; i < kMaxFrames && !condition(); ++i) {
            engine::TextureCache::getInstance().waitForAsyncLoads();
            frame();
        }
        return condition();
    }

    // Plays the first 12 x 12 classic level once its start animation is over.
    bool _LoadBigLevel() {
        Packs* packs = Packs::Get();
        for (int p = 0; p < packs->GetNbClassicPacks(); ++p) {
            Pack* pack = packs->GetClassicPack(p);
            for (int i = 0; i < pack->GetNbLevels(); ++i) {
                if (pack->GetLevelDef(static_cast<unsigned>(i)).size() != kBoardSize) {
                    continue;
                }
                GMGame::_s_pack_id = pack->GetId();
                GMGame::_s_level_id = i;
                GMGame& game = *GMGame::Get();
                game._SetState(GMGame::GS_LOAD);
                // The solution but one block: every light shines and the level is still played.
                bool blockLeft = false;
                for (Cell* cell : game.GetLevel()->GetCells()) {
                    const bool leave = !blockLeft && cell->solution == CT_BLOCK;
                    blockLeft = blockLeft || leave;
                    cell->current = leave ? CT_UNKNOWN : cell->solution;
                }
                game.LevelChanged();
                int frames = 0;
                // Two seconds: the tiles, the items and the rays are in.
                return _Until([&frames] { return ++frames > 120; }) && game.GetState() == GMGame::GS_PLAYING;
            }
        }
        return false;
    }

    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    std::unique_ptr<ORV> m_game;
    std::filesystem::path m_writable;
    bool m_ready = false;
};

void run(benchmark::State& state, bool gl) {
    PlayScreen screen(gl);
    if (!screen.isReady()) {
        state.SkipWithError(gl ? "no offscreen GL context, or no 12 x 12 level" : "no 12 x 12 level");
        return;
    }
    for (auto _ : state) {
        screen.frame();
    }
    state.counters["draw_calls"] = screen.drawCalls();
}

void BM_PlayFrameNullRenderer(benchmark::State& state) { run(state, false); }
void BM_PlayFrameGLOffscreen(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_PlayFrameNullRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameGLOffscreen)->Unit(benchmark::kMicrosecond);

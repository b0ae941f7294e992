/*
 * Runs the whole game without a display so that tests can drive its board and debug overlay. The
 * constructor boots into the requested level and returns once the board takes touches, or once the
 * wait runs out. After that, time passes only through Frames, which RunUntil and Tap also use.
 * Window relies on Layer to make the overlay's ImGui context current, and ToWorld turns a position
 * in that GUI into a point Tap accepts.
 */
#include "tests/game/debug/OverlayGame.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "game/debug/Debug.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "kzlib/debug/ImGuiLayer.h"
#include "kzlib/debug/kzDebug.h"

namespace debugtest {

OverlayGame::OverlayGame(int width, int height, const std::string& level, bool overlay)
    : width(width), height(height) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    m_previousRoot = files.getResourceRoot();
    m_previousPaths = files.getSearchPaths();
    m_headless = std::make_unique<testsupport::HeadlessDirector>(static_cast<float>(width), static_cast<float>(height),
                                                                 false);
    files.setResourceRoot(KZ_ASSET_ROOT);
    files.setSearchPaths({});
    // For 1280 by 720 and level B:0 this gives "-r1280x720 -level=B:0".
    const std::string commandLine = "-r" + std::to_string(width) + "x" + std::to_string(height) + " -level=" + level;
    m_game = std::make_unique<ORV>(commandLine.c_str());
    // GoogleTest's ASSERT macros can't be used in a constructor, so a failed start is recorded and
    // the caller still gets an object.
    EXPECT_TRUE(m_game->onLaunchFinished());
    if (overlay) {
        Debug::OpenOverlay();
    }
    // Until the board takes touches: its start animation over and the bar's buttons in place.
    EXPECT_TRUE(RunUntil([] {
        GMGame* game = GMGame::Get();
        return game != nullptr && game->GetState() == GMGame::GS_PLAYING && game->GetGrid() != nullptr &&
               !game->GetGrid()->IsStartAnimRunning() && game->GetInput().IsBarSettled();
    }));
}

OverlayGame::~OverlayGame() {
    // The game is destroyed while its director still exists.
    m_game.reset();
    m_headless.reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(m_previousRoot);
    files.setSearchPaths(m_previousPaths);
}

void OverlayGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::TextureCache::getInstance().waitForAsyncLoads();
        m_headless->runFrames(1);
    }
}

bool OverlayGame::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) {
        Frames(1);
    }
    return condition();
}

std::string OverlayGame::Board() const {
    const Level& level = *Game().GetLevel();
    std::string rows;
    for (int y = 0; y < level.GetHeight(); ++y) {
        if (y > 0) {
            rows += ' ';
        }
        for (int x = 0; x < level.GetWidth(); ++x) {
            // A cell type's value is its character, so the cast is enough. A board 3 wide and 2
            // high gives seven characters, with the space at index 3.
            rows += static_cast<char>(level.GetCell(x, y)->current);
        }
    }
    return rows;
}

ImGuiLayer* OverlayGame::Layer() {
    kzGame* game = kzGame::Get();
    engine::Node* child = game != nullptr ? game->GetScene()->getChildByName(kzDebug::IMGUI_LAYER_NAME) : nullptr;
    // Casting null gives null, so a missing game and a missing layer both end in the check below.
    auto* layer = dynamic_cast<ImGuiLayer*>(child);
    if (layer != nullptr) {
        ImGui::SetCurrentContext(layer->GetContext());
    }
    return layer;
}

ImGuiWindow* OverlayGame::Window(const std::string& name) {
    return Layer() != nullptr ? ImGui::FindWindowByName(name.c_str()) : nullptr;
}

engine::Vec2 OverlayGame::ToWorld(const ImVec2& gui) const {
    // With a height of 720, GUI y 100 becomes world y 620. ToGui applies the same flip, so a round
    // trip returns the starting point.
    return engine::Vec2(gui.x, static_cast<float>(height) - gui.y);
}

ImVec2 OverlayGame::ToGui(const engine::Vec2& world) const {
    return ImVec2(world.x, static_cast<float>(height) - world.y);
}

void OverlayGame::Tap(const engine::Vec2& world) {
    m_headless->touchBegin(0, world.x, world.y);
    // Keeps press and release in separate frames, so the game sees the touch held before it ends.
    Frames(1);
    m_headless->touchEnd(0, world.x, world.y);
    Frames(10);
}

}  // namespace debugtest

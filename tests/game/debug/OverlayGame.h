#pragma once

#include <functional>
#include <memory>
#include <string>

#include <imgui.h>

#include "engine/core/Vec2.h"
#include "game/app/ORV.h"
#include "game/play/GMGame.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

struct ImGuiWindow;
class ImGuiLayer;

namespace debugtest {

// The game on a headless engine over the built asset tree, from a fresh writable folder,
// playing a level with the debug overlay over it (unless asked otherwise), as `desktop
// --headless --debug -level=PACK:INDEX -rWxH` runs it: the same frames of 1/60 s, each waiting
// for the pictures asked for before it.
class OverlayGame {
public:
    OverlayGame(int width, int height, const std::string& level = "B:0", bool overlay = true);
    ~OverlayGame();
    OverlayGame(const OverlayGame&) = delete;
    OverlayGame& operator=(const OverlayGame&) = delete;

    void Frames(int count);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000);

    GMGame& Game() const { return *GMGame::Get(); }
    ORV& App() const { return *m_game; }
    testsupport::HeadlessDirector& Headless() const { return *m_headless; }
    // The current types, rows separated by spaces.
    std::string Board() const;
    // The GUI's window of that name, with the overlay's GUI context made current; null when
    // it has not been drawn.
    static ImGuiWindow* Window(const std::string& name);
    // The overlay's layer, with its GUI context made current.
    static ImGuiLayer* Layer();
    // Between the GUI's space (y down) and the game's world points (y up).
    engine::Vec2 ToWorld(const ImVec2& gui) const;
    ImVec2 ToGui(const engine::Vec2& world) const;
    // Press, a frame, release, then a few frames: a tap as the desktop's script makes it.
    void Tap(const engine::Vec2& world);

    const int width;
    const int height;
    // The name the debug menu's window has: the GUI library's implicit window.
    static constexpr const char* MENU_WINDOW = "Debug##Default";

private:
    testsupport::WritableFolder m_folder;
    std::unique_ptr<testsupport::HeadlessDirector> m_headless;
    std::unique_ptr<ORV> m_game;
    std::string m_previousRoot;
    std::vector<std::string> m_previousPaths;
};

}  // namespace debugtest

#pragma once

#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/window/SdlEventRouter.h"
#include "tests/game/debug/OverlayGame.h"

namespace engine {
class Node;
}

namespace debugtest {

// Writes a scripted desktop session over the debug overlay step by step. Each step is played
// at once on the same game here (the script's own player and the desktop's event router on a
// headless engine), so every next tap is computed from what the screen shows at that moment:
// the GUI's windows and the boxes of its items. Points are the script's: window points from
// the top-left corner, which is the GUI's own space.
class DebugSessionPlanner {
public:
    DebugSessionPlanner(int width, int height);

    void Wait(float seconds);
    void Tap(const ImVec2& at);
    void Drag(const ImVec2& from, const ImVec2& to, float seconds);
    void Screenshot(const std::string& path);
    const std::string& Script() const { return m_script; }

    OverlayGame& Game() { return m_game; }

    static ImGuiWindow* Window(const std::string& name);
    // The child window of parent whose name begins with "parent/child_".
    static ImGuiWindow* ChildWindow(const ImGuiWindow& parent, const std::string& child);
    static ImGuiID IdOf(const ImGuiWindow& window, const char* label);
    // The tree row of a scene node in the navigator's tree window: the ids follow the nodes'
    // addresses down from the scene.
    static ImGuiID TreeRowId(const ImGuiWindow& tree, const engine::Node* node);
    // Where the GUI lays the item out now: one GUI frame, the library following that item.
    // Inverted when the window does not submit it.
    ImRect ItemRect(ImGuiWindow* window, ImGuiID id);
    // The item's box once it is in the window's view, scrolled there by taps on the window's
    // scroll bar when it is not.
    ImRect VisibleItem(ImGuiWindow* window, ImGuiID id);
    // A whole point well inside a box.
    static ImVec2 Inside(const ImRect& box, float fx = 0.5f, float fy = 0.5f);

    // The debug menu's checkbox of a registered window, scrolled into the menu's view first.
    ImVec2 MenuCheckbox(const std::string& name);
    // Ticks or unticks a registered window in the debug menu.
    void Toggle(const std::string& name);
    // Drags a window by its title bar so that its top-left corner lands at the point.
    void MoveWindow(const std::string& name, const ImVec2& topLeft);
    // Drags a window's bottom-right corner so that it gets that size.
    void ResizeWindow(const std::string& name, const ImVec2& size);

    // The gaps between steps: long enough that two taps never make a double click.
    static constexpr float PAUSE = 0.4f;

private:
    void _Play(const std::string& line);
    static bool _InView(const ImGuiWindow& window, const ImRect& box);

    OverlayGame m_game;
    engine::SdlEventRouter m_router;
    ImVec2 m_display;
    std::string m_script;
};

}  // namespace debugtest

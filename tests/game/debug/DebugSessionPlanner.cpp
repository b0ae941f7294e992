#include "tests/game/debug/DebugSessionPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>

#include "engine/core/AffineTransform.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/window/SessionPlayer.h"
#include "engine/window/SessionScript.h"
#include "kzlib/debug/ImGuiLayer.h"

namespace debugtest {

namespace {

constexpr float FRAME_TIME = 1.0f / 60;

std::string Point(const ImVec2& p) {
    std::ostringstream text;
    text << static_cast<int>(std::lround(p.x)) << " " << static_cast<int>(std::lround(p.y));
    return text.str();
}

ImGuiID HashPointer(const void* pointer, ImGuiID seed) { return ImHashData(&pointer, sizeof(pointer), seed); }

}  // namespace

DebugSessionPlanner::DebugSessionPlanner(int width, int height)
    : m_game(width, height), m_router(m_game.App()), m_display(static_cast<float>(width), static_cast<float>(height)) {
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    m_router.setWindowSize(size, size);
}

void DebugSessionPlanner::_Play(const std::string& line) {
    m_script += line + "\n";
    std::optional<engine::SessionScript> script = engine::SessionScript::parse(line + "\n", "planned session");
    ASSERT_TRUE(script) << line;
    engine::SessionPlayer player(std::move(*script), 0);
    do {
        for (const SDL_Event& event : player.advance(FRAME_TIME).events) {
            m_router.handle(event);
        }
        m_game.Frames(1);
    } while (!player.isFinished());
}

void DebugSessionPlanner::Wait(float seconds) {
    std::ostringstream line;
    line << "wait " << seconds;
    _Play(line.str());
}

void DebugSessionPlanner::Tap(const ImVec2& at) { _Play("tap " + Point(at)); }

void DebugSessionPlanner::Drag(const ImVec2& from, const ImVec2& to, float seconds) {
    std::ostringstream line;
    line << "drag " << Point(from) << " " << Point(to) << " " << seconds;
    _Play(line.str());
}

void DebugSessionPlanner::Screenshot(const std::string& path) { _Play("screenshot " + path); }

ImGuiWindow* DebugSessionPlanner::Window(const std::string& name) { return OverlayGame::Window(name); }

ImGuiWindow* DebugSessionPlanner::ChildWindow(const ImGuiWindow& parent, const std::string& child) {
    const std::string start = std::string(parent.Name) + "/" + child + "_";
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (std::string(window->Name).rfind(start, 0) == 0) {
            return window;
        }
    }
    return nullptr;
}

ImGuiID DebugSessionPlanner::IdOf(const ImGuiWindow& window, const char* label) {
    return ImHashStr(label, 0, window.ID);
}

ImGuiID DebugSessionPlanner::TreeRowId(const ImGuiWindow& tree, const engine::Node* node) {
    // Each row pushes its node, names its tree node by the node, and pushes that id for its
    // children while open.
    const ImGuiID parentRow = node->getParent() != nullptr ? TreeRowId(tree, node->getParent()) : tree.ID;
    return HashPointer(node, HashPointer(node, parentRow));
}

ImRect DebugSessionPlanner::ItemRect(ImGuiWindow* window, ImGuiID id) {
    ImGuiLayer* layer = OverlayGame::Layer();
    if (layer == nullptr || window == nullptr) {
        return ImRect();
    }
    ImGuiContext& g = *ImGui::GetCurrentContext();
    ImGuiWindow* focused = g.NavWindow;
    const ImGuiID followed = g.NavId;
    g.NavWindow = window;
    g.NavId = id;
    // Left inverted unless the window submits the item.
    window->NavRectRel[ImGuiNavLayer_Main] = ImRect(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
    layer->draw(m_game.Headless().renderer(), engine::AffineTransform());
    const ImRect relative = window->NavRectRel[ImGuiNavLayer_Main];
    const ImRect rect = relative.IsInverted() ? relative : ImGui::WindowRectRelToAbs(window, relative);
    g.NavWindow = focused;
    g.NavId = followed;
    return rect;
}

ImVec2 DebugSessionPlanner::Inside(const ImRect& box, float fx, float fy) {
    return ImVec2(std::floor(box.Min.x + box.GetWidth() * fx), std::floor(box.Min.y + box.GetHeight() * fy));
}

bool DebugSessionPlanner::_InView(const ImGuiWindow& window, const ImRect& box) {
    // The band of the item a tap goes to.
    const ImVec2 tap = Inside(box, 0.1f, 0.5f);
    const float band = std::min(box.GetHeight() / 4, 6.0f);
    return !box.IsInverted() && window.InnerClipRect.Contains(ImRect(tap.x, tap.y - band, tap.x + 1, tap.y + band));
}

ImRect DebugSessionPlanner::VisibleItem(ImGuiWindow* window, ImGuiID id) {
    ImRect box = ItemRect(window, id);
    for (int tries = 0; tries < 4 && window->ScrollbarY && !box.IsInverted() && !_InView(*window, box); ++tries) {
        // A tap on the scroll bar's track away from its grab puts the grab's middle there: the
        // place that brings the item to the middle of the view.
        const ImRect track = ImGui::GetWindowScrollbarRect(window, ImGuiAxis_Y);
        const float avail = window->InnerRect.GetHeight();
        const float contents = std::max(window->ContentSize.y + window->WindowPadding.y * 2, avail);
        const float grab = std::clamp(avail / contents, ImGui::GetStyle().GrabMinSize / track.GetHeight(), 1.0f);
        const float scrollMax = std::max(window->ScrollMax.y, 1.0f);
        const float grabAt = window->Scroll.y / scrollMax * (1 - grab);
        const float offCentre = box.GetCenter().y - window->InnerClipRect.GetCenter().y;
        const float wanted = std::clamp(window->Scroll.y + offCentre, 0.0f, window->ScrollMax.y);
        const float at = grab / 2 + wanted / scrollMax * (1 - grab);
        if (at >= grabAt && at <= grabAt + grab) {
            // On the grab a tap would hold it: the grab goes to an end first, the top unless it
            // is there (the bottom end short of the corner, where the window's resize grip is).
            Tap(Inside(track, 0.5f, grabAt > 0.05f ? 0.02f : 0.85f));
        } else {
            Tap(Inside(track, 0.5f, at));
        }
        Wait(PAUSE);
        box = ItemRect(window, id);
    }
    EXPECT_FALSE(box.IsInverted()) << window->Name << ": no such item";
    EXPECT_TRUE(_InView(*window, box)) << window->Name << ": an item stays out of view";
    return box;
}

ImVec2 DebugSessionPlanner::MenuCheckbox(const std::string& name) {
    ImGuiWindow* menu = Window(OverlayGame::MENU_WINDOW);
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) {
        return ImVec2();
    }
    return Inside(VisibleItem(menu, IdOf(*menu, name.c_str())), 0.1f, 0.5f);
}

void DebugSessionPlanner::Toggle(const std::string& name) {
    Tap(MenuCheckbox(name));
    Wait(PAUSE);
}

void DebugSessionPlanner::MoveWindow(const std::string& name, const ImVec2& topLeft) {
    // The GUI moves a window while the button is held: the frame of the release does not count
    // the drag's last step, so a second, short drag takes up what the first fell short of.
    for (int drag = 0; drag < 3; ++drag) {
        ImGuiWindow* window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        const ImVec2 missing(std::round(topLeft.x - window->Pos.x), std::round(topLeft.y - window->Pos.y));
        if (std::fabs(missing.x) < 1 && std::fabs(missing.y) < 1) {
            return;
        }
        // The title bar's part on the screen, clear of the collapse arrow and the close button.
        const ImRect title = window->TitleBarRect();
        const float margin = title.GetHeight() * 1.5f;
        const ImVec2 grab(std::floor((title.Min.x + margin + std::min(title.Max.x, m_display.x) - margin) / 2),
                          std::floor(title.GetCenter().y));
        Drag(grab, ImVec2(grab.x + missing.x, grab.y + missing.y), 0.3f);
        Wait(PAUSE);
    }
}

void DebugSessionPlanner::ResizeWindow(const std::string& name, const ImVec2& size) {
    for (int drag = 0; drag < 3; ++drag) {
        ImGuiWindow* window = Window(name);
        ASSERT_NE(window, nullptr) << name;
        const ImVec2 missing(std::round(size.x - window->Size.x), std::round(size.y - window->Size.y));
        if (std::fabs(missing.x) < 1 && std::fabs(missing.y) < 1) {
            return;
        }
        // The grip in the bottom-right corner.
        const ImVec2 corner(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y);
        const ImVec2 grip(std::floor(corner.x - 4), std::floor(corner.y - 4));
        Drag(grip, ImVec2(grip.x + missing.x, grip.y + missing.y), 0.3f);
        Wait(PAUSE);
    }
}

}  // namespace debugtest

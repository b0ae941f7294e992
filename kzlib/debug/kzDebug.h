#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color4F.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/debug/kzDebugLogs.h"
#include "kzlib/debug/kzNodesNavigator.h"

class kzDebugVars;

namespace engine {
class DrawNode;
}

// The debug manager: from its construction on, every framework log line reaches its store.
// It keeps the registry of debug windows that the debug menu lists, and puts the GUI overlay
// into the application's scene or takes it out, together with a layer of debug shapes drawn
// over the game (in world points) and under the overlay's windows.
class kzDebug : public kzManager, public kzSingleton<kzDebug> {
public:
    struct CustomDebug {
        std::string name;
        std::string category;
        std::function<void()> draw;
        // Drawn in a window of its own, or inline in the debug menu.
        bool ownWindow = true;
    };

    // A stored text is cut to this many characters.
    static constexpr size_t MAX_LOG_LENGTH = 2044;
    static constexpr const char* IMGUI_LAYER_NAME = "ImGuiLayer";
    static constexpr const char* SHAPE_LAYER_NAME = "kzDebug::_debug_draw";
    // Above everything the game puts into the scene; the shapes just below the overlay.
    static constexpr int IMGUI_LAYER_Z = 2147483647;
    static constexpr int SHAPE_LAYER_Z = IMGUI_LAYER_Z - 1;
    static constexpr float POINT_SIZE = 8;
    static constexpr const char* DEBUG_MENU_NAME = "demoid";
    static constexpr const char* CHECKBOXES_SECTION = "kzDebugCheckboxes";
    static constexpr const char* SETTINGS_SECTION = "kzDebugSettings";

    // Set by the navigation bar's hidden switch.
    static bool OFFICIAL_DEBUG;

    kzDebug();
    ~kzDebug() override;

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    // Stores one line without writing it to the engine's log (the framework's log call does that).
    void Log(const std::string& category, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // Kept sorted stably by category, then name; a name registered twice shares one tick.
    void AddDebug(const std::string& name, std::function<void()> draw, const std::string& category,
                  bool ownWindow);
    const std::vector<CustomDebug>& GetRegistry() const { return m_registry; }
    // Created unticked on first use.
    bool& _Ticked(const std::string& name) { return m_ticked[name]; }

    bool IsImGuiEnabled() const;
    // Whether a point (world points) lies over one of the overlay's windows: a touch that begins
    // there is the overlay's, and no game input sees it.
    bool IsOverOverlay(const engine::Vec2& location) const;
    void SetImGuiEnabled(bool enabled);
    void ToggleImGui();

    // The menu the overlay draws every frame: version, scale, a checkbox per window, then the
    // ticked windows.
    void DrawDebugMenu();
    // Adds the two settings sections to the current GUI context and reads the ini file again.
    void _SetupIniSettings();

    // Drawing into the shape layer; without the overlay (and so without the layer) nothing happens.
    // The layer is emptied at the start of every overlay frame: it shows what that frame's
    // windows drew.
    static void DrawPoint(const engine::Vec2& position, const engine::Color4F& colour);
    static void DrawCircle(const engine::Vec2& centre, const engine::Color4F& colour, float radius, unsigned segments);
    static void DrawLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& colour);
    // Filled when the fill colour is not transparent, outlined when the line colour is not.
    static void DrawRect(const engine::Rect& rect, const engine::Color4F& lineColour,
                         const engine::Color4F& fillColour);
    static void ClearDebugShapes();
    engine::DrawNode* GetShapeLayer() const { return m_shapes.get(); }

    kzDebugLogs& GetLogs() { return m_logs; }
    kzNodesNavigator& GetNavigator() { return m_navigator; }
    static kzDebugVars& GetVars();

    // The ini sections' text, as the GUI library asks for it on saving.
    std::string _WriteCheckboxes();
    static std::string _WriteSettings();
    void _ReadCheckboxLine(const char* line);
    static void _ReadSettingsLine(const char* line);

private:
    static void _StoreLine(const std::string& category, const std::string& text);
    void _RegisterFrameworkWindows();
    static engine::DrawNode* _Shapes();
    void _RemoveShapeLayer();
    static void _DrawPerformance();

    std::vector<CustomDebug> m_registry;
    std::map<std::string, bool> m_ticked;
    kzDebugLogs m_logs;
    kzNodesNavigator m_navigator;
    engine::RefPtr<engine::DrawNode> m_shapes;
};

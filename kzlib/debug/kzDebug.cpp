/*
 * Runs the debug overlay: a registry of named draw callbacks, a tick for each name, and the menu
 * that shows them. ToggleImGui() puts the overlay and the shape layer into the scene, loads the
 * saved ticks and registers DrawDebugMenu() as a render loop. On each overlay frame the menu
 * clears the shapes, draws the checkboxes and then calls the ticked entries, which may draw new
 * shapes. Ticks and the log filter travel to and from the settings text through handlers added to
 * the GUI context. Log lines arrive separately through _StoreLine(), with or without an overlay.
 */
#include "kzlib/debug/kzDebug.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/imgui/ImGuiExtension.h"
#include "engine/widgets/DrawNode.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/ImGuiLayer.h"
#include "kzlib/debug/ImGui_ImplKZ.h"
#include "kzlib/debug/kzDebugCascade.h"
#include "kzlib/debug/kzDebugVars.h"
#include "kzlib/debug/kzNodesInfo.h"
#include "kzlib/debug/kzProfiler.h"
#include "kzlib/debug/kzServicePanels.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/services/kzConfig.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"

bool kzDebug::OFFICIAL_DEBUG = false;

namespace {

constexpr float TOUCH_EXTRA_PADDING = 4;
constexpr float INI_SAVING_RATE = 1.0f;
constexpr float FONT_GLOBAL_SCALE = 2.5f;
// A window's first size, as a share of the screen; on an upright screen nearly its width.
const ImVec2 WINDOW_SHARE(0.5f, 0.4f);
const ImVec2 UPRIGHT_WINDOW_SHARE(0.85f, 0.3f);

// Null while there is no game, so callers test the result before using it.
engine::Scene* ApplicationScene() { return kzGame::Get() != nullptr ? kzGame::Get()->GetScene() : nullptr; }

// The settings handlers answer a section's opening with the debug manager itself.
void* ReadOpen(ImGuiContext*, ImGuiSettingsHandler*, const char*) { return kzDebug::Get(); }

// The entry is what ReadOpen returned. The GUI library passes on no lines for a section whose
// opening gave null, so the cast needs no test here.
void ReadCheckboxLine(ImGuiContext*, ImGuiSettingsHandler*, void* entry, const char* line) {
    static_cast<kzDebug*>(entry)->_ReadCheckboxLine(line);
}

void ReadSettingsLine(ImGuiContext*, ImGuiSettingsHandler*, void*, const char* line) {
    kzDebug::_ReadSettingsLine(line);
}

void WriteCheckboxes(ImGuiContext*, ImGuiSettingsHandler*, ImGuiTextBuffer* out) {
    if (kzDebug* debug = kzDebug::Get()) {
        out->append(debug->_WriteCheckboxes().c_str());
    }
}

void WriteSettings(ImGuiContext*, ImGuiSettingsHandler*, ImGuiTextBuffer* out) {
    out->append(kzDebug::_WriteSettings().c_str());
}

// The handler keeps the name's pointer and not a copy, so the name must outlive the GUI context;
// the section constants do.
void AddSettingsHandler(const char* name,
                        void (*readLine)(ImGuiContext*, ImGuiSettingsHandler*, void*, const char*),
                        void (*writeAll)(ImGuiContext*, ImGuiSettingsHandler*, ImGuiTextBuffer*)) {
    ImGuiContext& context = *ImGui::GetCurrentContext();
    const ImGuiID hash = ImHashStr(name);
    for (const ImGuiSettingsHandler& handler : context.SettingsHandlers) {
        // The settings are set up again each time the overlay is switched on. A second handler of
        // the same name would write its section twice.
        if (handler.TypeHash == hash) {
            return;
        }
    }
    ImGuiSettingsHandler handler;
    handler.TypeName = name;
    handler.TypeHash = hash;
    handler.ReadOpenFn = ReadOpen;
    handler.ReadLineFn = readLine;
    handler.WriteAllFn = writeAll;
    context.SettingsHandlers.push_back(handler);
}

// Taken before an inline entry draws, so that PlaceNewWindows() can tell which windows the entry
// created.
std::set<ImGuiID> RootWindows() {
    std::set<ImGuiID> ids;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (window->ParentWindow == nullptr) {
            ids.insert(window->ID);
        }
    }
    return ids;
}

// Windows made since `known` was taken go to the place, cut to the screen's edge from there.
void PlaceNewWindows(const std::set<ImGuiID>& known, const ImVec2& place, const ImVec2& display) {
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (window->ParentWindow != nullptr || known.count(window->ID) != 0) {
            continue;
        }
        // A window is new only in the frame that creates it, because the context keeps it from
        // then on. It is therefore placed once, and the user can move it afterwards.
        ImGui::SetWindowPos(window, place);
        // On a display 1000 wide with the place at 300, a window 800 wide is cut to 700.
        ImGui::SetWindowSize(window, ImVec2(std::min(window->SizeFull.x, display.x - place.x),
                                            std::min(window->SizeFull.y, display.y - place.y)));
    }
}

// A panel whose manager does not exist.
void NotAvailable() { ImGui::TextUnformatted("Not available"); }

}  // namespace

kzDebug::kzDebug() : kzSingleton<kzDebug>("already exising kzDebug") { kzSetLogStore(&kzDebug::_StoreLine); }

// Only the instance that Get() returns detaches the log store, so destroying a surplus one does
// not cut off the real one. This happens before m_logs is destroyed.
kzDebug::~kzDebug() {
    if (Get() == this) {
        kzSetLogStore(nullptr);
    }
}

void kzDebug::Install() {
    kzManager::Install();
    _RegisterFrameworkWindows();
}

void kzDebug::Uninstall() {
    if (engine::Scene* scene = ApplicationScene()) {
        scene->removeChildByName(IMGUI_LAYER_NAME, true);
    }
    _RemoveShapeLayer();
    kzManager::Uninstall();
}

// Nothing to do per tick: the menu is driven by the overlay's render loop.
void kzDebug::Update(float) {}

void kzDebug::Log(const std::string& category, const char* format, ...) {
    // One character more than the limit, for the terminating zero. vsnprintf cuts what does not
    // fit, so a text of 3000 characters is stored as its first 2044.
    char buffer[MAX_LOG_LENGTH + 1];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    // A negative length means that formatting failed and the buffer can't be relied on, so a fixed
    // line is stored in its place.
    if (length < 0) {
        m_logs.Add("Error", "Log error");
        return;
    }
    m_logs.Add(category, buffer);
}

// Static, because the log store is set as a plain function; it finds the manager on each line and
// drops the line when there is none.
void kzDebug::_StoreLine(const std::string& category, const std::string& text) {
    if (kzDebug* debug = Get()) {
        debug->m_logs.Add(category, text.substr(0, MAX_LOG_LENGTH));
    }
}

void kzDebug::AddDebug(const std::string& name, std::function<void()> draw, const std::string& category,
                       bool ownWindow) {
    // _ReadCheckboxLine() reads the name up to the first blank, so the tick of a name with a space
    // could not be read back. The error is only logged: the entry is added all the same.
    if (name.find(' ') != std::string::npos) {
        kzLogError("should not have space in kzDebug name");
    }
    m_registry.push_back({name, category, std::move(draw), ownWindow});
    // DrawDebugMenu() draws a separator wherever neighbouring entries differ in category, so each
    // category has to stay in one run.
    std::stable_sort(m_registry.begin(), m_registry.end(), [](const CustomDebug& a, const CustomDebug& b) {
        return a.category != b.category ? a.category < b.category : a.name < b.name;
    });
}

// The callbacks look their managers up when drawn, not here, so a manager may appear or go away
// after registration. Those that capture this rely on the registry being a member, which cannot
// outlive the manager.
void kzDebug::_RegisterFrameworkWindows() {
    AddDebug("Performance", &kzDebug::_DrawPerformance, "kzLibs", true);
    AddDebug("Logs", [this]() { m_logs.Show(""); }, "kzLibs", true);
    AddDebug("kzNodesNavigator", [this]() { m_navigator.Show(); }, "kzLibs", true);
    AddDebug("kzDebugVars", []() { GetVars().ImGui(); }, "kzLibs", true);
    // Registered as inline because ShowDemoWindow() opens its own window; with true it would be
    // called inside a second, empty one.
    AddDebug("ImGuiDemo", []() { ImGui::ShowDemoWindow(); }, "zDemos", false);
    AddDebug("kzInput", []() {
        if (kzInput* input = kzInput::Get()) {
            input->ImGui();
        }
        ImGui::Separator();
        if (kzSwipes* swipes = kzSwipes::Get()) {
            swipes->ImGui();
        }
    }, "kzLibs", true);
    AddDebug("kzProfiler", []() {
        if (kzProfiler* profiler = kzProfiler::Get()) {
            profiler->ImGui();
        }
    }, "kzLibs", true);
    AddDebug("kzGraphics", []() {
        if (kzGraphics* graphics = kzGraphics::Get()) {
            graphics->ImGui();
        }
    }, "kzLibs", true);
    AddDebug("kzConfig", []() {
        const kzConfig* config = kzConfig::Get();
        if (config == nullptr) {
            NotAvailable();
            return;
        }
        ImGui::Columns(2);
        for (const auto& [key, value] : config->GetValues()) {
            ImGui::TextUnformatted(key.c_str());
            ImGui::NextColumn();
            ImGui::TextUnformatted(value.c_str());
            ImGui::NextColumn();
        }
        ImGui::Columns(1);
    }, "kzLibs", true);
    AddDebug("kzAchievements", &kzServicePanels::Achievements, "kzLibs", true);
    AddDebug("kzAds", &kzServicePanels::Ads, "kzLibs", true);
    AddDebug("kzCloudSave", &kzServicePanels::CloudSave, "kzLibs", true);
    AddDebug("kzGPG", &kzServicePanels::GPG, "kzLibs", true);
    AddDebug("kzNotifications", &kzServicePanels::Notifications, "kzLibs", true);
    AddDebug("kzSave", []() {
        if (kzSave::Get() == nullptr) {
            NotAvailable();
            return;
        }
        kzSave::ImGui();
    }, "kzLibs", true);
}

void kzDebug::_DrawPerformance() {
    ImGui::Columns(2, nullptr, true);
    ImGui::TextUnformatted("FPS");
    ImGui::NextColumn();
    ImGui::Text("%.2f", kzGame::Get() != nullptr ? static_cast<double>(kzGame::Get()->GetFrameRate()) : 0.0);
    ImGui::Columns(1);
    // Computed afresh on every draw, so the cost of walking the scene is paid only while this
    // window is open and not collapsed.
    kzNodesInfo info;
    if (engine::Scene* scene = ApplicationScene()) {
        info.Compute(scene, true);
    }
    info.ImGui();
}

// The layer's presence in the scene is the only record of the overlay being on; there is no flag
// that could disagree with it.
bool kzDebug::IsImGuiEnabled() const {
    const engine::Scene* scene = ApplicationScene();
    return scene != nullptr && scene->getChildByName(IMGUI_LAYER_NAME) != nullptr;
}

bool kzDebug::IsOverOverlay(const engine::Vec2& location) const {
    engine::Scene* scene = ApplicationScene();
    // A child of that name but of another type gives null here and counts as no overlay.
    auto* layer = scene != nullptr ? dynamic_cast<ImGuiLayer*>(scene->getChildByName(IMGUI_LAYER_NAME)) : nullptr;
    return layer != nullptr && layer->IsOverWindow(location);
}

void kzDebug::SetImGuiEnabled(bool enabled) {
    if (IsImGuiEnabled() != enabled) {
        ToggleImGui();
    }
}

// Takes the overlay out when the scene has it, else builds it. Without a scene, or when the layer
// can't be made, it logs an error and leaves the state as it was.
void kzDebug::ToggleImGui() {
    engine::Scene* scene = ApplicationScene();
    if (scene == nullptr) {
        kzLogError("kzDebug: no scene to put the overlay into");
        return;
    }
    if (scene->getChildByName(IMGUI_LAYER_NAME) != nullptr) {
        scene->removeChildByName(IMGUI_LAYER_NAME, true);
        _RemoveShapeLayer();
        return;
    }
    ImGuiLayer* layer = ImGuiLayer::create(0);
    if (layer == nullptr) {
        kzLogError("kzDebug: the overlay could not be made");
        return;
    }
    scene->addChild(layer, IMGUI_LAYER_Z, IMGUI_LAYER_NAME);
    // A shape layer may be left over if the overlay's layer was removed by other means than this
    // class; it goes before its pointer is replaced.
    _RemoveShapeLayer();
    m_shapes = engine::DrawNode::create();
    scene->addChild(m_shapes.get(), SHAPE_LAYER_Z, SHAPE_LAYER_NAME);
    _SetupIniSettings();
    // The registration outlives the layer, so it reaches the manager through its pointer.
    engine::ImGuiExtension::getInstance().addRenderLoop(DEBUG_MENU_NAME, []() {
        if (kzDebug* debug = Get()) {
            debug->DrawDebugMenu();
        }
    });
}

void kzDebug::_SetupIniSettings() {
    if (ImGui::GetCurrentContext() == nullptr) {
        return;
    }
    kzLog("Debug", "Imgui Settings: %s", ImGui_ImplKZ_IniPath().c_str());
    // Both handlers must be there before the text is loaded, because the GUI library skips
    // sections that have no handler.
    AddSettingsHandler(CHECKBOXES_SECTION, ReadCheckboxLine, WriteCheckboxes);
    AddSettingsHandler(SETTINGS_SECTION, ReadSettingsLine, WriteSettings);
    ImGui_ImplKZ_LoadIni();
    ImGui::GetStyle().TouchExtraPadding = ImVec2(TOUCH_EXTRA_PADDING, TOUCH_EXTRA_PADDING);
    // Seconds from the first marked change to the save, so ticks made in quick succession are
    // written together.
    ImGui::GetIO().IniSavingRate = INI_SAVING_RATE;
    ImGui::GetIO().FontGlobalScale = FONT_GLOBAL_SCALE;
}

// Yields the section header and then one line per registered window, such as "kzAds = 1".
// _ReadCheckboxLine() parses the same form, so the two must change together.
std::string kzDebug::_WriteCheckboxes() {
    std::string text = std::string("[") + CHECKBOXES_SECTION + "][Data]\n";
    for (const CustomDebug& window : m_registry) {
        text += window.name + " = " + (_Ticked(window.name) ? "1" : "0") + "\n";
    }
    return text + "\n";
}

std::string kzDebug::_WriteSettings() {
    return std::string("[") + SETTINGS_SECTION + "][Data]\nLogFilter = " + kzDebugLogs::_filter.InputBuf + "\n";
}

void kzDebug::_ReadCheckboxLine(const char* line) {
    char name[64];
    int value = 0;
    // The width 63 leaves room for the terminating zero in the 64 characters. A line that does not
    // give both a name and a number is ignored. The name need not be registered yet: a window
    // added later finds its tick waiting.
    if (std::sscanf(line, "%63s = %d", name, &value) == 2) {
        _Ticked(name) = value == 1;
    }
}

void kzDebug::_ReadSettingsLine(const char* line) {
    char filter[64];
    if (std::sscanf(line, "LogFilter = %63s", filter) == 1) {
        std::snprintf(kzDebugLogs::_filter.InputBuf, sizeof(kzDebugLogs::_filter.InputBuf), "%s", filter);
        // The filter matches against ranges parsed from its text, so writing to InputBuf has no
        // effect until Build() runs.
        kzDebugLogs::_filter.Build();
    }
}

void kzDebug::DrawDebugMenu() {
    // The overlay draws after the application's update: its frame is over.
    if (kzProfiler* profiler = kzProfiler::Get()) {
        profiler->EndFrame();
    }
    // Shapes of a window that is no longer drawn (a closed navigator) must not stay on the game.
    ClearDebugShapes();
    const std::string version = kzGame::Get() != nullptr ? kzGame::Get()->GetVersion() : "";
    ImGui::TextWrapped("%s", version.c_str());
    ImGui::Text("Scale: %.1f", static_cast<double>(ImGui::GetIO().FontGlobalScale));
    for (size_t i = 0; i < m_registry.size(); ++i) {
        if (i > 0 && m_registry[i].category != m_registry[i - 1].category) {
            ImGui::Separator();
        }
        // The checkbox writes straight into the map. The GUI library doesn't know that this value
        // is part of the settings, so the change has to be marked for saving.
        if (ImGui::Checkbox(m_registry[i].name.c_str(), &_Ticked(m_registry[i].name))) {
            ImGui::MarkIniSettingsDirty();
        }
    }
    // Windows whose content fills what is left (logs, the navigator's tree) would fit
    // themselves to nothing: the first opening gives them a share of the screen, beside the menu.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // A display of 1000 by 2000 is upright and gives 850 by 600; one of 2000 by 1000 gives 1000 by
    // 400.
    const ImVec2 share = display.y > display.x ? UPRIGHT_WINDOW_SHARE : WINDOW_SHARE;
    const ImVec2 firstSize(display.x * share.x, display.y * share.y);
    // Reads the position and size of the current window, the one the menu is drawn in, so this
    // must come before any other window begins.
    const kzDebugCascade cascade(ImGui::GetWindowPos(), ImGui::GetWindowSize(), firstSize, display,
                                 ImGui::GetFrameHeight());
    // A copy: a window's callback may register windows.
    const std::vector<CustomDebug> registry = m_registry;
    int places = 0;
    for (const CustomDebug& window : registry) {
        // Unticked entries use up a place too, so a window's first position does not depend on
        // which others are open.
        const int place = places++;
        // The reference stays good while the callback runs, even if that adds ticks: inserting
        // into a std::map moves no existing element.
        bool& ticked = _Ticked(window.name);
        if (!ticked) {
            continue;
        }
        if (!window.ownWindow) {
            // An inline entry may open windows of its own (the library's demo): they too begin
            // in the cascade, and on the screen.
            const std::set<ImGuiID> known = RootWindows();
            window.draw();
            PlaceNewWindows(known, cascade.Place(place), display);
            continue;
        }
        // Size and position apply only to a window without saved ones, so the user's own layout is
        // kept.
        ImGui::SetNextWindowSize(firstSize, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowPos(cascade.Place(place), ImGuiCond_FirstUseEver);
        // Passing the tick adds a close button that clears it. Begin() returns false for a
        // collapsed window, whose content is then skipped, but End() is due in either case.
        if (ImGui::Begin(window.name.c_str(), &ticked)) {
            window.draw();
        }
        if (!ticked) {
            ImGui::MarkIniSettingsDirty();
        }
        ImGui::End();
    }
}

void kzDebug::_RemoveShapeLayer() {
    if (m_shapes) {
        m_shapes->removeFromParent();
        m_shapes.reset();
    }
}

// The one gate for the drawing functions: without a manager or a shape layer it gives null, and
// they do nothing.
engine::DrawNode* kzDebug::_Shapes() { return Get() != nullptr ? Get()->m_shapes.get() : nullptr; }

void kzDebug::DrawPoint(const engine::Vec2& position, const engine::Color4F& colour) {
    if (engine::DrawNode* shapes = _Shapes()) {
        shapes->drawPoint(position, POINT_SIZE, colour);
    }
}

void kzDebug::DrawCircle(const engine::Vec2& centre, const engine::Color4F& colour, float radius, unsigned segments) {
    if (engine::DrawNode* shapes = _Shapes()) {
        shapes->drawCircle(centre, radius, 0, segments, false, colour);
    }
}

void kzDebug::DrawLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& colour) {
    if (engine::DrawNode* shapes = _Shapes()) {
        shapes->drawLine(from, to, colour);
    }
}

void kzDebug::DrawRect(const engine::Rect& rect, const engine::Color4F& lineColour, const engine::Color4F& fillColour) {
    engine::DrawNode* shapes = _Shapes();
    if (shapes == nullptr) {
        return;
    }
    const engine::Vec2 from(rect.getMinX(), rect.getMinY());
    const engine::Vec2 to(rect.getMaxX(), rect.getMaxY());
    if (fillColour.a > 0) {
        // The fill comes first so that the outline stays visible on top of it.
        shapes->drawSolidRect(from, to, fillColour);
    }
    if (lineColour.a > 0) {
        shapes->drawRect(from, to, lineColour);
    }
}

void kzDebug::ClearDebugShapes() {
    if (engine::DrawNode* shapes = _Shapes()) {
        shapes->clear();
    }
}

kzDebugVars& kzDebug::GetVars() {
    // Made on first use and never deleted, so variables with static lifetime can register before
    // main() and still remove themselves at exit.
    static kzDebugVars* vars = new kzDebugVars();
    return *vars;
}

/*
 * Connects the GUI library to the engine's touches, clock, view size, clipboard and files. Touch
 * callbacks only record position and press state in the globals below; ImGui_ImplKZ_NewFrame
 * copies them into the library once a frame. A GUI context must be current before the functions
 * that use the library's state are called, and the globals hold a single pointer, not one for each
 * context.
 */
#include "kzlib/debug/ImGui_ImplKZ.h"

#include <cfloat>
#include <optional>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SystemClipboard.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/core/kzLog.h"

namespace {

constexpr int LISTENER_PRIORITY = -1;
constexpr float DEFAULT_FRAME_TIME = 1.0f / 60.0f;
// The library's own convention for a mouse that is nowhere.
const ImVec2 NO_CURSOR(-FLT_MAX, -FLT_MAX);

ImVec2 g_CursorPos(0, 0);
bool g_TouchDown = false;
// A tap that begins and ends between two frames still shows the GUI one frame of the press.
bool g_PressedSinceFrame = false;
engine::RefPtr<engine::EventListenerTouchOneByOne> g_Listener;

float DesignHeight() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Without a view the height counts as 0, so a converted y is simply negated.
    return view != nullptr ? view->getDesignResolutionSize().height : 0.0f;
}

void SetClipboardText(void*, const char* text) { engine::SystemClipboard::getInstance().setText(text); }

const char* GetClipboardText(void*) {
    // The library reads the text before the next call.
    static std::string text;
    text = engine::SystemClipboard::getInstance().getText();
    return text.c_str();
}

}  // namespace

// World points count y upwards and the GUI counts it downwards: with a design height of 640, y 600
// becomes 40.
ImVec2 ImGui_ImplKZ_ToGui(const engine::Vec2& location) { return ImVec2(location.x, DesignHeight() - location.y); }

ImVec2 ImGui_ImplKZ_CursorOf(const engine::Touch& touch) { return ImGui_ImplKZ_ToGui(touch.getLocation()); }

void ImGui_ImplKZ_Init() {
    ImGuiIO& io = ImGui::GetIO();
    // A null name turns off the library's own file access; loading and saving go through the
    // functions below.
    io.IniFilename = nullptr;
    // Without a system clipboard the library keeps copied text itself.
    if (engine::SystemClipboard::getInstance().isAttached()) {
        io.SetClipboardTextFn = &SetClipboardText;
        io.GetClipboardTextFn = &GetClipboardText;
    }
    // Removes the listener of an earlier Init, so that two never feed the same globals.
    ImGui_ImplKZ_Shutdown();
    g_Listener = engine::EventListenerTouchOneByOne::create();
    g_Listener->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
        g_CursorPos = ImGui_ImplKZ_CursorOf(*touch);
        g_TouchDown = true;
        g_PressedSinceFrame = true;
        // The touch must be claimed here for its moves and its end to be reported to this
        // listener.
        return true;
    };
    g_Listener->onTouchMoved = [](engine::Touch* touch, engine::Event*) {
        g_CursorPos = ImGui_ImplKZ_CursorOf(*touch);
        g_TouchDown = true;
    };
    g_Listener->onTouchEnded = [](engine::Touch* touch, engine::Event*) {
        g_CursorPos = ImGui_ImplKZ_CursorOf(*touch);
        // g_PressedSinceFrame stays set, which carries a quick tap over to the next frame.
        g_TouchDown = false;
    };
    g_Listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {
        g_TouchDown = false;
        // A cancelled touch must not count as a click: the pending press is dropped, and the
        // cursor leaves so that the release falls on no widget.
        g_PressedSinceFrame = false;
        g_CursorPos = NO_CURSOR;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(g_Listener.get(),
                                                                                               LISTENER_PRIORITY);
    ImGui_ImplKZ_LoadIni();
}

// The listener is released as well as removed, so a repeated call finds nothing to do.
void ImGui_ImplKZ_Shutdown() {
    if (g_Listener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(g_Listener.get());
        g_Listener.reset();
    }
}

void ImGui_ImplKZ_UpdateMousePos() {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = NO_CURSOR;
    // If either coordinate is unset, the whole position counts as no cursor.
    if (g_CursorPos.x != -FLT_MAX && g_CursorPos.y != -FLT_MAX) {
        io.MousePos = g_CursorPos;
    }
}

void ImGui_ImplKZ_NewFrame() {
    ImGuiIO& io = ImGui::GetIO();
    engine::Director* director = engine::Director::getInstance();
    if (const engine::GLView* view = director->getOpenGLView()) {
        const engine::Size& design = view->getDesignResolutionSize();
        io.DisplaySize = ImVec2(design.width, design.height);
    }
    const float dt = director->getDeltaTime();
    // After its first frame the library insists on a time step above zero.
    io.DeltaTime = dt > 0 ? dt : DEFAULT_FRAME_TIME;
    // For a tap that began and ended since the last frame, g_TouchDown is already false but the
    // press flag gives one frame with the button down; the next frame reports the release.
    io.MouseDown[0] = g_TouchDown || g_PressedSinceFrame;
    g_PressedSinceFrame = false;
    ImGui_ImplKZ_UpdateMousePos();
    // With no file name set, the library only raises this flag; the program has to save and then
    // clear it.
    if (io.WantSaveIniSettings) {
        ImGui_ImplKZ_SaveIni();
        io.WantSaveIniSettings = false;
    }
}

std::string ImGui_ImplKZ_IniPath() { return engine::FileUtils::getInstance().getWritablePath() + "imgui.ini"; }

void ImGui_ImplKZ_LoadIni() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = ImGui_ImplKZ_IniPath();
    if (!files.isFileExist(path)) {
        return;
    }
    // A missing or unreadable file leaves the settings as they are.
    const std::optional<std::string> text = files.getStringFromFile(path);
    if (text) {
        ImGui::LoadIniSettingsFromMemory(text->data(), text->size());
    }
}

void ImGui_ImplKZ_SaveIni() {
    size_t size = 0;
    // The text belongs to the library, so it is copied for writing and not freed here.
    const char* text = ImGui::SaveIniSettingsToMemory(&size);
    const std::string path = ImGui_ImplKZ_IniPath();
    // A failure is only logged. NewFrame clears the request either way, so the next attempt comes
    // with the next request or when the layer is destroyed.
    if (!engine::FileUtils::getInstance().writeStringToFile(std::string(text, size), path)) {
        kzLogError("ImGui_ImplKZ: could not save the settings to %s", path.c_str());
    }
}

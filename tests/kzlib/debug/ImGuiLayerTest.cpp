/*
 * Drives the debug overlay on a headless director and looks at what reaches the GUI library and
 * the game. One group places an ImGuiLayer by hand over a small scene; the kzDebugOverlay group
 * launches a whole game and switches the layer through kzDebug. The GUI's mouse state is checked
 * after a frame has run, whereas the scene's touch counters are checked right after the tap. A
 * writable folder is present because a layer saves its settings as it goes.
 */
#include "kzlib/debug/ImGuiLayer.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/imgui/ImGuiExtension.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SystemClipboard.h"
#include "engine/render/NullRenderer.h"
#include "engine/scheduler/Director.h"
#include "kzlib/debug/ImGui_ImplKZ.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/ui/kzInput.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/debug/ImGuiLayerScene.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

class ImGuiLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        overlay = ImGuiLayer::create(0);
        ASSERT_NE(overlay, nullptr);
        scene.Build(*headless.scene(), overlay.get());
    }
    void TearDown() override {
        if (overlay) {
            // The layer is released here, while the director and the folder still exist, because
            // it writes its settings as it goes. The pointer is null when a test has already
            // released it.
            overlay->removeFromParent();
        }
        overlay.reset();
    }

    // Members are destroyed in reverse order: scene first, since its destructor asks the director
    // for the dispatcher, and the folder last.
    testsupport::WritableFolder folder;
    testsupport::HeadlessDirector headless{640, 480};
    engine::RefPtr<ImGuiLayer> overlay;
    kztest::ImGuiLayerScene scene;
};

TEST_F(ImGuiLayerTest, TouchesBecomeTheMouseInTheGuiSpaceWithYDown) {
    headless.runFrames(1);
    headless.touchBegin(0, 100, 50);
    headless.runFrames(1);
    EXPECT_EQ(ImGui::GetIO().MousePos.x, 100.0f);
    // Touch y runs up and GUI y runs down, so 50 in a frame of 480 becomes 430.
    EXPECT_EQ(ImGui::GetIO().MousePos.y, 430.0f);
    EXPECT_TRUE(ImGui::GetIO().MouseDown[0]);
    headless.touchEnd(0, 120, 60);
    headless.runFrames(1);
    EXPECT_EQ(ImGui::GetIO().MousePos.x, 120.0f);
    EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
    headless.touchBegin(1, 100, 50);
    headless.touchCancel(1, 100, 50);
    headless.runFrames(1);
    // An ended touch leaves the mouse where it was lifted, but a cancelled one takes it away:
    // -FLT_MAX is ImGui's position for a mouse that is not available.
    EXPECT_EQ(ImGui::GetIO().MousePos.x, -FLT_MAX);
    EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

TEST_F(ImGuiLayerTest, ATapBetweenTwoFramesStillPressesForOneFrame) {
    headless.runFrames(1);
    // Press and release both arrive before the next frame. Applied together they would leave the
    // button up and the GUI would miss the click, so the release has to wait for the frame after.
    headless.tap(100, 50);
    headless.runFrames(1);
    EXPECT_TRUE(ImGui::GetIO().MouseDown[0]);
    headless.runFrames(1);
    EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
}

TEST_F(ImGuiLayerTest, AWindowOfMoreVerticesThanSixteenBitIndicesReachIsDrawnWhole) {
    // A filled rectangle takes 4 vertices, so these make 80000, more than the 65536 that a 16-bit
    // index can tell apart.
    constexpr int RECTS = 20000;
    engine::ImGuiExtension::getInstance().addRenderLoop("huge window", []() {
        ImGui::Begin("Huge");
        ImDrawList* draw = ImGui::GetWindowDrawList();
        for (int i = 0; i < RECTS; ++i) {
            const float x = static_cast<float>(i % 100);
            draw->AddRectFilled(ImVec2(x, 0), ImVec2(x + 1, 1), IM_COL32_WHITE);
        }
        ImGui::End();
    });
    headless.runFrames(2);
    // The extension is a singleton shared with later tests, so the name is given an empty callback
    // once the count has been taken.
    engine::ImGuiExtension::getInstance().addRenderLoop("huge window", []() {});
    EXPECT_GE(headless.renderer().getDrawnVertices(), static_cast<unsigned>(RECTS) * 4);
}

TEST_F(ImGuiLayerTest, AFrameOfNoTimeAdvancesTheGuiBySixtiethOfASecond) {
    // ImGui needs a positive time step, so a frame of zero seconds is passed on as 1/60, while
    // 0.05 passes unchanged.
    headless.runFrames(1, 0);
    EXPECT_FLOAT_EQ(ImGui::GetIO().DeltaTime, 1.0f / 60);
    headless.runFrames(1, 0.05f);
    EXPECT_FLOAT_EQ(ImGui::GetIO().DeltaTime, 0.05f);
    EXPECT_EQ(ImGui::GetIO().DisplaySize.x, 640.0f);
    EXPECT_EQ(ImGui::GetIO().DisplaySize.y, 480.0f);
}

TEST_F(ImGuiLayerTest, ATouchOnAGuiWindowIsKeptFromTheGameBelowButNotFromFixedListeners) {
    // A touch is tested against the windows the GUI knows, so the panel has to be drawn before the
    // tap.
    headless.runFrames(2);
    // The panel covers the GUI's top-left 200 x 200, the top of the frame.
    headless.tap(100, 380);
    // A tap at y 380 is 100 points below the top edge, inside the panel. The later one at y 100 is
    // 380 below it, outside, and reaches the game.
    EXPECT_EQ(scene.gameTouches, 0);
    EXPECT_EQ(scene.fixedTouches, 1);
    headless.tap(400, 100);
    EXPECT_EQ(scene.gameTouches, 1);
    EXPECT_EQ(scene.fixedTouches, 2);
    EXPECT_GT(headless.renderer().getDrawnVertices(), 0u);
}

TEST_F(ImGuiLayerTest, TheSettingsAreSavedWhenTheLayerGoes) {
    headless.runFrames(2);
    // The scene and the test each hold a reference, and both must go before the layer is destroyed
    // and saves.
    overlay->removeFromParent();
    overlay.reset();
    const std::optional<std::string> text = engine::FileUtils::getInstance().getStringFromFile(ImGui_ImplKZ_IniPath());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[Window][Panel]"), std::string::npos);
}

TEST_F(ImGuiLayerTest, AFailedSaveIsReportedAndKeepsTheFormerFile) {
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile("[Window][Old]\n", ImGui_ImplKZ_IniPath()));
    headless.runFrames(1);
    testsupport::LogCapture capture;
    // The hook reports a fault for each operation it is asked about. It is cleared before the file
    // is read back, so that the check itself does not meet the fault.
    engine::FileUtils::getInstance().setFaultHook([](auto, const std::string&) { return true; });
    ImGui_ImplKZ_SaveIni();
    engine::FileUtils::getInstance().setFaultHook(nullptr);
    EXPECT_TRUE(capture.contains("ImGui_ImplKZ: could not save the settings"));
    EXPECT_EQ(*engine::FileUtils::getInstance().getStringFromFile(ImGui_ImplKZ_IniPath()), "[Window][Old]\n");
}

TEST(ImGuiLayerClipboard, CopiedTextReachesTheSystemClipboardWhenThereIsOne) {
    testsupport::WritableFolder folder;
    testsupport::HeadlessDirector headless(640, 480);
    std::string system = "from elsewhere";
    // Both functions capture the local string by reference, so they must be detached before it
    // goes out of scope.
    engine::SystemClipboard::getInstance().attach([&](const std::string& text) { system = text; },
                                                  [&]() { return system; });
    engine::RefPtr<ImGuiLayer> windowed = ImGuiLayer::create(0);
    // Each layer has its own context and ImGui's calls act on the current one. No frame runs here
    // to select it, so the test does so by hand.
    ImGui::SetCurrentContext(windowed->GetContext());
    EXPECT_STREQ(ImGui::GetClipboardText(), "from elsewhere");
    ImGui::SetClipboardText("{\"save\": 1}");
    engine::SystemClipboard::getInstance().detach();
    EXPECT_EQ(system, "{\"save\": 1}");

    // Created with no system clipboard attached, so copied text stays inside ImGui and the string
    // from before remains as it was.
    engine::RefPtr<ImGuiLayer> offscreen = ImGuiLayer::create(0);
    ImGui::SetCurrentContext(offscreen->GetContext());
    ImGui::SetClipboardText("kept by the library");
    EXPECT_STREQ(ImGui::GetClipboardText(), "kept by the library");
    EXPECT_EQ(system, "{\"save\": 1}");
}

class kzDebugOverlay : public kztest::GameFixture {
protected:
    // The base TearDown resets the game before this member is destroyed, so the folder still
    // exists when a layer left in the scene saves its settings.
    testsupport::WritableFolder folder;
};

TEST_F(kzDebugOverlay, TheSwitchPutsOneLayerIntoTheSceneAndTakesItOut) {
    Launch();
    kzDebug& debug = *kzDebug::Get();
    EXPECT_FALSE(debug.IsImGuiEnabled());
    // Repeating the present state must change nothing: off when already off adds no layer, and on
    // twice leaves exactly one.
    debug.SetImGuiEnabled(false);
    EXPECT_FALSE(debug.IsImGuiEnabled());
    debug.SetImGuiEnabled(true);
    debug.SetImGuiEnabled(true);
    int layers = 0;
    for (engine::Node* child : game->GetScene()->getChildren()) {
        layers += child->getName() == kzDebug::IMGUI_LAYER_NAME ? 1 : 0;
    }
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(game->GetScene()->getChildByName(kzDebug::IMGUI_LAYER_NAME)->getLocalZOrder(), kzDebug::IMGUI_LAYER_Z);
    Frames(2);
    // _Ticked gives a reference to the named window's switch; the frames that follow read it and
    // open the window.
    debug._Ticked("Logs") = true;
    Frames(2);
    EXPECT_NE(ImGui::FindWindowByName("Logs"), nullptr);
    debug.ToggleImGui();
    EXPECT_FALSE(debug.IsImGuiEnabled());
    // Switching off removes the layer, which saves the ticks in the same settings file as the
    // window places.
    const std::optional<std::string> ini = engine::FileUtils::getInstance().getStringFromFile(ImGui_ImplKZ_IniPath());
    ASSERT_TRUE(ini);
    EXPECT_NE(ini->find("Logs = 1"), std::string::npos);
    Frames(1);
}

TEST_F(kzDebugOverlay, AGestureThatBeginsOnAWindowIsTheOverlaysEvenWhenItLeavesIt) {
    SetFrame(1280, 720);
    Launch();
    kzDebug::Get()->SetImGuiEnabled(true);
    Frames(2);
    // The debug menu's window stands at the GUI's top left: world y up from the bottom.
    const ImGuiWindow* menu = ImGui::FindWindowByName("Debug##Default");
    ASSERT_NE(menu, nullptr);
    const float x = menu->Pos.x + menu->Size.x / 2;
    const float y = 720 - (menu->Pos.y + menu->Size.y / 2);
    // Where a touch begins decides who owns it until it ends. This one begins on the menu, so
    // moving to 1200, 100, off the window, must still give the game no gesture.
    headless->touchBegin(0, x, y);
    Frames(1);
    headless->touchMove(0, 1200, 100);
    Frames(2);
    EXPECT_TRUE(kzInput::Get()->GetGestures(false).empty());
    headless->touchEnd(0, 1200, 100);
    // A new touch on the menu is withheld too, while the last tap, away from the menu, shows that
    // the game's input still works and yields the one gesture.
    headless->tap(x, y, 1);
    Frames(2);
    EXPECT_TRUE(kzInput::Get()->GetGestures(false).empty());
    headless->tap(1200, 100, 2);
    Frames(1);
    EXPECT_EQ(kzInput::Get()->GetGestures(false).size(), 1u);
    kzDebug::Get()->SetImGuiEnabled(false);
}

TEST_F(kzDebugOverlay, TickedWindowsOpenBesideTheMenuInACascadeThatStaysOnScreen) {
    for (const ImVec2 display : {ImVec2(1280, 720), ImVec2(720, 1280), ImVec2(2340, 1080), ImVec2(1080, 2340),
                                 ImVec2(1024, 768), ImVec2(768, 1024)}) {
        SCOPED_TRACE(std::to_string(display.x) + "x" + std::to_string(display.y));
        // Each size from a fresh settings file: the places are those of a first opening.
        engine::FileUtils::getInstance().removeFile(ImGui_ImplKZ_IniPath());
        // Launch builds the new game before its assignment would free the old one, so the old one
        // is dropped first.
        game.reset();
        SetFrame(display.x, display.y);
        Launch();
        kzDebug& debug = *kzDebug::Get();
        debug.SetImGuiEnabled(true);
        // Everything is ticked before a frame runs, so the windows open together and have to be
        // placed around one another.
        for (const kzDebug::CustomDebug& window : debug.GetRegistry()) {
            debug._Ticked(window.name) = true;
        }
        Frames(2);
        const ImGuiWindow* menu = ImGui::FindWindowByName("Debug##Default");
        ASSERT_NE(menu, nullptr);
        const ImRect menuRect = menu->Rect();
        // A place off the screen, which the first window cannot match.
        ImVec2 previous(-1, -1);
        for (const kzDebug::CustomDebug& entry : debug.GetRegistry()) {
            // The demo entry draws inline and opens the library's own window.
            const std::string name = entry.ownWindow ? entry.name : "Dear ImGui Demo";
            const ImGuiWindow* window = ImGui::FindWindowByName(name.c_str());
            ASSERT_NE(window, nullptr) << entry.name;
            const ImRect rect = window->Rect();
            EXPECT_FALSE(rect.Overlaps(menuRect)) << entry.name;
            EXPECT_TRUE(ImRect(ImVec2(0, 0), display).Contains(rect)) << entry.name;
            // Each window is compared only with the one before it in the registry, so a long
            // cascade may return to an earlier place.
            EXPECT_FALSE(rect.Min.x == previous.x && rect.Min.y == previous.y) << entry.name;
            previous = rect.Min;
        }
        // This saves the places just used, which is why each round begins by removing the settings
        // file.
        debug.SetImGuiEnabled(false);
    }
}

TEST_F(kzDebugOverlay, TheFrameworkRegistersItsWindows) {
    Launch();
    std::vector<std::string> names;
    for (const kzDebug::CustomDebug& window : kzDebug::Get()->GetRegistry()) {
        names.push_back(window.name);
    }
    for (const char* name : {"Logs", "Performance", "kzConfig", "kzDebugVars", "kzGraphics", "kzInput",
                             "kzNodesNavigator", "kzProfiler", "kzSave", "ImGuiDemo", "kzAchievements", "kzCloudSave",
                             "kzGPG", "kzNotifications"}) {
        // Each name is looked up by itself, so the registry's order and any further entries are
        // left open.
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(kzDebugOverlay, EveryFrameworkWindowDrawsTicked) {
    Launch();
    kzDebug& debug = *kzDebug::Get();
    debug.SetImGuiEnabled(true);
    for (const kzDebug::CustomDebug& window : debug.GetRegistry()) {
        debug._Ticked(window.name) = true;
    }
    Frames(2);
    for (const char* name : {"Performance", "kzAchievements", "kzAds", "kzGPG", "kzNotifications", "kzConfig"}) {
        // ImGui creates a window when it is first begun, so finding it shows that the ticked
        // entry's drawing code ran.
        EXPECT_NE(ImGui::FindWindowByName(name), nullptr) << name;
    }
    debug.SetImGuiEnabled(false);
}

}  // namespace

// The debug windows at the overlay's font scale: every figure and name keeps the room its
// column gives it, and the panels' lines of figures stay inside a narrow window.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzNodesInfo.h"
#include "kzlib/debug/kzNodesNavigator.h"
#include "kzlib/debug/kzServicePanels.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"
#include "tests/kzlib/debug/TestTexts.h"

namespace {

constexpr float OVERLAY_FONT_SCALE = 2.5f;
// A window as wide as the debug windows open on a 1280 x 720 screen.
constexpr float WINDOW_WIDTH = 640;

// A window drawn, the window (by the start of its name) whose first column set is checked, and
// for each column the widest of what it must show: a text, plus a widget's frame when asked. The
// navigator's names take what its row controls leave.
struct Table {
    const char* name;
    std::function<void()> draw;
    const char* window;
    std::vector<std::vector<std::string>> columns;
    bool checkboxInSecondColumn = false;
};

const ImGuiOldColumns* FirstColumns(const char* windowStart) {
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (std::string(window->Name).rfind(windowStart, 0) == 0 && !window->ColumnsStorage.empty()) {
            return &window->ColumnsStorage[0];
        }
    }
    return nullptr;
}

float ColumnWidth(const ImGuiOldColumns& columns, int n) {
    return (columns.Columns[n + 1].OffsetNorm - columns.Columns[n].OffsetNorm) * (columns.OffMaxX - columns.OffMinX);
}

class kzDebugColumnsTest : public kztest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrame(1280, 720);
        Launch();
        texts = std::make_unique<kztest::TestTexts>();
        texts->_SetState(kzContent::LOADED);
        ImGui::GetIO().FontGlobalScale = OVERLAY_FONT_SCALE;
        for (const char* category : {"Platform", "Profiler", "Error", "Debug"}) {
            kzDebug::Get()->GetLogs().Add(category, "a line");
        }
    }

    kztest::ImGuiTestContext gui{WINDOW_WIDTH, 720};
    std::unique_ptr<kztest::TestTexts> texts;
    kzNodesNavigator navigator;
};

TEST_F(kzDebugColumnsTest, EveryTableLeavesItsFiguresTheirRoomAtTheOverlaysFontScale) {
    const std::vector<Table> tables = {
        {"Logs", [] { kzDebug::Get()->GetLogs().Show(""); }, "fixed/logs_",
         {{"1234"}, {"Platform", "Profiler", "Error", "Debug"}}},
        {"Performance", [] { kzNodesInfo().ImGui(); }, "fixed",
         {{"Total Nodes", "Transparent Nodes", "Visible Sprites", "Drawn Vertices"}, {"123456"}}},
        {"kzAds", [] { kzServicePanels::Ads(); }, "fixed", {{"rewarded", "interstitial", "banner"}}},
        {"kzNodesNavigator", [this] { navigator.Show(); }, "fixed/Tree_",
         {{}, {"V Op 255 Scale:1.0, Tag:-1"}}, true},
    };
    for (const Table& table : tables) {
        gui.FrameText(table.draw);
        gui.FrameText(table.draw);
        const ImGuiOldColumns* columns = FirstColumns(table.window);
        ASSERT_NE(columns, nullptr) << table.name;
        const float padding = 2 * ImGui::GetStyle().ItemSpacing.x;
        for (size_t n = 0; n < table.columns.size(); ++n) {
            for (const std::string& text : table.columns[n]) {
                float needed = ImGui::CalcTextSize(text.c_str()).x + padding;
                if (table.checkboxInSecondColumn && n == 1) {
                    needed += ImGui::GetFrameHeight();
                }
                EXPECT_GE(ColumnWidth(*columns, static_cast<int>(n)), needed)
                    << table.name << ", column " << n << ": " << text;
            }
        }
    }
}

TEST_F(kzDebugColumnsTest, ThePanelsLinesOfFiguresStayInsideANarrowWindow) {
    const std::vector<std::pair<const char*, std::function<void()>>> panels = {
        {"kzGraphics", [] { kzGraphics::Get()->ImGui(); }},
        {"kzInput", [] { kzInput::Get()->ImGui(); }},
    };
    for (const auto& [name, draw] : panels) {
        // A window knows its content's extent from the frame before.
        gui.FrameText(draw);
        gui.FrameText(draw);
        const ImGuiWindow* window = ImGui::FindWindowByName("fixed");
        ASSERT_NE(window, nullptr);
        // What the widest line reached, against the room the window has.
        EXPECT_LE(window->ContentSize.x, window->ContentRegionRect.GetWidth() + 1) << name;
    }
}

TEST_F(kzDebugColumnsTest, TheNavigatorsTreeKeepsRowsBesideItsEditorAtTheOverlaysFontScale) {
    // A window as high as the debug windows can be on a 1280 x 720 screen.
    kztest::ImGuiTestContext tall(WINDOW_WIDTH, 700);
    ImGui::GetIO().FontGlobalScale = OVERLAY_FONT_SCALE;
    tall.FrameText([this] { navigator.Show(); });
    tall.FrameText([this] { navigator.Show(); });
    const ImGuiWindow* tree = nullptr;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        tree = std::string(window->Name).rfind("fixed/Tree_", 0) == 0 ? window : tree;
    }
    ASSERT_NE(tree, nullptr);
    EXPECT_GE(tree->Size.y, 6 * ImGui::GetFrameHeightWithSpacing());
}

}  // namespace

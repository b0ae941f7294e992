// The debug overlay over a level being played: what a touch on its windows does to the game.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "tests/game/debug/OverlayGame.h"

namespace {

using debugtest::OverlayGame;

// The centre of the first undecided cell of the board.
engine::Vec2 UndecidedCell(const GMGame& game) {
    const Level& level = *game.GetLevel();
    for (int y = 0; y < level.GetHeight(); ++y) {
        for (int x = 0; x < level.GetWidth(); ++x) {
            if (level.GetCell(x, y)->current == CT_UNKNOWN) {
                return game.GetGrid()->GetCellCenter(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
            }
        }
    }
    ADD_FAILURE() << "no undecided cell";
    return engine::Vec2();
}

TEST(DebugOverlay, ATapOnADebugWindowOverTheBoardLeavesTheBoardAlone) {
    OverlayGame game(1280, 720);
    const engine::Vec2 cell = UndecidedCell(game.Game());
    const ImVec2 gui = game.ToGui(cell);
    ImGuiWindow* menu = OverlayGame::Window(OverlayGame::MENU_WINDOW);
    ASSERT_NE(menu, nullptr);
    ImGui::SetWindowPos(menu, ImVec2(gui.x - menu->Size.x / 2, gui.y - menu->Size.y / 2));
    game.Frames(2);
    const std::string before = game.Board();
    game.Tap(cell);
    EXPECT_EQ(game.Board(), before);

    // Away from the board, the same tap plays.
    ImGui::SetWindowPos(OverlayGame::Window(OverlayGame::MENU_WINDOW),
                        ImVec2(gui.x > game.width / 2.0f ? 0.0f : game.width - menu->Size.x, 0));
    game.Frames(2);
    game.Tap(cell);
    EXPECT_NE(game.Board(), before);
}

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

// A scripted desktop session that solves one level on a 1280x720 landscape screen, its taps
// computed from the level's solution in the pack file and the play screen's layout.
namespace playtest {

constexpr float SESSION_WIDTH = 1280;
constexpr float SESSION_HEIGHT = 720;

// The rows of a level's solution in the game's pack file, as a script writer reads them.
std::vector<std::string> SolutionRows(const std::string& packs, const std::string& packId, int level);

// Where a cell's centre is on the session's screen, in window points from the top left.
engine::Vec2 CellOnScreen(int x, int y, int width, int height);

// The desktop script that solves the level, with screenshots "before.png", "hint.png" and
// "after.png" in `shotFolder`; empty when the level is not in the packs.
std::string SolveScript(const std::string& packs, const std::string& packId, int level, const std::string& shotFolder);

// Where a script taps on one level, in window points from the top left, as the play screen lays
// it out at that screen size once `settle` seconds have passed: the board's cells, the bar's
// light and block buttons, and the continue button of the level's end-of-level screen.
struct LevelPlaces {
    std::vector<std::string> rows;
    std::vector<engine::Vec2> cells;  // row by row
    engine::Vec2 light;
    engine::Vec2 block;
    bool hasBlock = false;
    engine::Vec2 continueButton;
    // Boxes in window points from the top left (origin at the box's top-left corner): the bar's
    // mark buttons while the level is played, and the statistics of its end-of-level screen.
    std::vector<engine::Rect> markButtons;
    std::vector<engine::Rect> statistics;

    engine::Vec2 Cell(int x, int y) const { return cells[static_cast<size_t>(y) * rows[0].size() + static_cast<size_t>(x)]; }
};
LevelPlaces Places(const std::string& packs, const std::string& packId, int level, float width, float height,
                   float settle);

// A script's line of a point, in whole window points.
std::string Point(const engine::Vec2& p);

// The desktop program's command line with `home` as its home and writable folder's parent.
std::string DesktopCommand(const std::string& home, const std::string& arguments);

// Whether the local save the desktop program left in `home` says the level is complete.
bool LevelCompletedInSave(const std::string& home, const std::string& packs, const std::string& packId, int level);

}  // namespace playtest

#pragma once

#include <string>
#include <vector>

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

// The desktop program's command line with `home` as its home and writable folder's parent.
std::string DesktopCommand(const std::string& home, const std::string& arguments);

// Whether the local save the desktop program left in `home` says the level is complete.
bool LevelCompletedInSave(const std::string& home, const std::string& packs, const std::string& packId, int level);

}  // namespace playtest

#pragma once

#include <string>

#include <imgui.h>

#include "engine/core/Vec2.h"

namespace engine {
class Touch;
}

// The overlay's platform side: the engine's touches as the GUI's mouse, the display size and
// frame time, the system's clipboard when the platform has one, and the settings text
// "imgui.ini" in the writable folder, read and written through the engine's file utilities
// (the library's own file access stays unused).
//
// The GUI works in design points with y down from the top edge: the renderer draws the
// design resolution, so the overlay lines up with the game on every frame size.

// Adds the touch listener (ahead of every scene-graph listener) and loads the settings.
void ImGui_ImplKZ_Init();
// Removes the touch listener; the cursor stays where it was.
void ImGui_ImplKZ_Shutdown();
void ImGui_ImplKZ_NewFrame();
void ImGui_ImplKZ_UpdateMousePos();

std::string ImGui_ImplKZ_IniPath();
// A missing file changes nothing; an empty one yields no settings.
void ImGui_ImplKZ_LoadIni();
// A failed write leaves the former file and is logged.
void ImGui_ImplKZ_SaveIni();

// The touch's place in the GUI's space.
ImVec2 ImGui_ImplKZ_CursorOf(const engine::Touch& touch);
// A point in world points (y up) in the GUI's space (y down).
ImVec2 ImGui_ImplKZ_ToGui(const engine::Vec2& location);

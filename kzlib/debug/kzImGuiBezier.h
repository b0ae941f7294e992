#pragma once

#include <array>
#include <vector>

#include <imgui.h>

// A curve editor in the GUI library's namespace: chained cubic Bezier segments, four points a
// segment (start, two handles, end), coordinates 0..1 with y up. Points after the last whole
// group of four are left out.
namespace ImGui {

// The segment P0 P1 P2 P3 sampled at t = i / N, i = 0 .. N.
template <int N>
std::array<ImVec2, N + 1> bezier_table(const ImVec2 P[4]);

// The editor on a 500 x 500 canvas: the index of the point changed this frame, or -1; 0
// without drawing when the window skips its items.
int Bezier(const char* label, std::vector<ImVec2>& points, int selectedSegment);
// The height at x of the segment (0, 0), (P[0], P[1]), (P[2], P[3]), (1, 1), from its
// 256-step table.
float BezierValue(float x, const float P[4]);
float BezierValue4(float x, const ImVec2 P[4]);
void ShowBezierDemo();

// A curve of points (y against x, y up) as one line in a framed child region of that size,
// named by label, on axes that hold 0 to 1 and every point; the axes' names at their ends.
void PlotCurve(const char* label, const std::vector<ImVec2>& points, const ImVec2& size, const char* xAxis,
               const char* yAxis);

// The editor's geometry, for the widget and its callers.
constexpr float BEZIER_CANVAS_SIZE = 500;
// A point within 40 pixels of the mouse can be dragged.
constexpr float BEZIER_GRAB_DISTANCE_SQUARED = 1600;
// The point nearest to the mouse (the first on ties) when it is near enough, else -1.
int _BezierPointUnderMouse(const std::vector<ImVec2>& points, const ImVec2& canvasTopLeft, const ImVec2& mouse);

}  // namespace ImGui

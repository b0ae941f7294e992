/*
 * Samples cubic Bezier segments into tables of points, which the editor draws and the value lookup
 * reads; a separate plot joins given points with straight lines. The editor changes the caller's
 * points in place: it looks for a point near the mouse, moves it, then draws the segments and a
 * row of sliders for each. Curve coordinates have y up and the screen has y down, so the editor's
 * drawing and hit testing share one conversion.
 */
#include "kzlib/debug/kzImGuiBezier.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui_internal.h>

namespace ImGui {

namespace {

constexpr float GRID_STEP = 125;
constexpr int DRAW_STEPS = 64;
constexpr int VALUE_STEPS = 256;

// Whole division drops an unfinished group: 7 points make 1 segment, fewer than 4 make none.
size_t SegmentCount(const std::vector<ImVec2>& points) { return points.size() / 4; }

// Point (0.5, 0.25) lands 250 pixels right of the canvas corner and 375 below it.
ImVec2 ToScreen(const ImVec2& point, const ImVec2& topLeft) {
    return ImVec2(topLeft.x + point.x * BEZIER_CANVAS_SIZE, topLeft.y + (1 - point.y) * BEZIER_CANVAS_SIZE);
}

}  // namespace

template <int N>
std::array<ImVec2, N + 1> bezier_table(const ImVec2 P[4]) {
    // The weights of the four points at every step depend on N only.
    static const std::array<std::array<float, 4>, N + 1> weights = [] {
        std::array<std::array<float, 4>, N + 1> w{};
        for (int i = 0; i <= N; ++i) {
            const float t = static_cast<float>(i) / N;
            const float u = 1 - t;
            // The cubic Bernstein weights, which sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375
            // and 0.125.
            w[static_cast<size_t>(i)] = {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
        }
        return w;
    }();
    std::array<ImVec2, N + 1> table{};
    for (size_t i = 0; i <= static_cast<size_t>(N); ++i) {
        const std::array<float, 4>& w = weights[i];
        table[i] = ImVec2(w[0] * P[0].x + w[1] * P[1].x + w[2] * P[2].x + w[3] * P[3].x,
                          w[0] * P[0].y + w[1] * P[1].y + w[2] * P[2].y + w[3] * P[3].y);
    }
    return table;
}

// The template's body is in this file, so callers elsewhere can link only the step counts
// instantiated here.
template std::array<ImVec2, DRAW_STEPS + 1> bezier_table<DRAW_STEPS>(const ImVec2 P[4]);
template std::array<ImVec2, VALUE_STEPS + 1> bezier_table<VALUE_STEPS>(const ImVec2 P[4]);

float BezierValue4(float x, const ImVec2 P[4]) {
    const std::array<ImVec2, VALUE_STEPS + 1> table = bezier_table<VALUE_STEPS>(P);
    // The clamp keeps the index within 0 to 256, and the table has 257 entries, so x = 1 reads the
    // last one. There is no interpolation: 0.501 * 256 is 128.256, which reads entry 128.
    const int index = static_cast<int>(std::floor(std::clamp(x, 0.0f, 1.0f) * VALUE_STEPS));
    return table[static_cast<size_t>(index)].y;
}

float BezierValue(float x, const float P[4]) {
    const ImVec2 points[4] = {ImVec2(0, 0), ImVec2(P[0], P[1]), ImVec2(P[2], P[3]), ImVec2(1, 1)};
    return BezierValue4(x, points);
}

int _BezierPointUnderMouse(const std::vector<ImVec2>& points, const ImVec2& canvasTopLeft, const ImVec2& mouse) {
    int nearest = -1;
    float nearestDistance = FLT_MAX;
    for (size_t i = 0; i < SegmentCount(points) * 4; ++i) {
        const ImVec2 screen = ToScreen(points[i], canvasTopLeft);
        const float dx = screen.x - mouse.x;
        const float dy = screen.y - mouse.y;
        const float distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    // Distances stay squared, which spares the root: 24 across and 32 down give 576 + 1024 = 1600,
    // just too far. With no points the distance is still FLT_MAX, so the result is -1.
    return nearestDistance < BEZIER_GRAB_DISTANCE_SQUARED ? nearest : -1;
}

int Bezier(const char* label, std::vector<ImVec2>& points, int selectedSegment) {
    ImGuiWindow* window = GetCurrentWindow();
    if (window->SkipItems) {
        return 0;
    }
    const ImGuiStyle& style = GetStyle();
    Dummy(ImVec2(0, 3));
    const ImVec2 topLeft = window->DC.CursorPos;
    const ImRect canvas(topLeft, ImVec2(topLeft.x + BEZIER_CANVAS_SIZE, topLeft.y + BEZIER_CANVAS_SIZE));
    ItemSize(canvas);
    // ItemAdd is false when the canvas is scrolled out of view. ItemSize has already reserved its
    // room; this return leaves out the sliders as well.
    if (!ItemAdd(canvas, window->GetID(label))) {
        return -1;
    }
    const bool hovered = IsItemActive() || IsItemHovered();
    ImDrawList* draw = window->DrawList;
    RenderFrame(canvas.Min, canvas.Max, GetColorU32(ImGuiCol_FrameBg), true, style.FrameRounding);
    for (float step = 0; step <= BEZIER_CANVAS_SIZE; step += GRID_STEP) {
        draw->AddLine(ImVec2(canvas.Min.x + step, canvas.Min.y), ImVec2(canvas.Min.x + step, canvas.Max.y),
                      GetColorU32(ImGuiCol_TextDisabled));
        draw->AddLine(ImVec2(canvas.Min.x, canvas.Min.y + step), ImVec2(canvas.Max.x, canvas.Min.y + step),
                      GetColorU32(ImGuiCol_TextDisabled));
    }

    int changed = -1;
    const ImGuiIO& io = GetIO();
    // No drag state is kept: the point is looked up again from the mouse each frame, and moving it
    // by the mouse's own delta keeps it near the cursor.
    const int grabbed = _BezierPointUnderMouse(points, topLeft, io.MousePos);
    if (grabbed >= 0) {
        ImVec2& point = points[static_cast<size_t>(grabbed)];
        SetTooltip("(%4.3f, %4.3f)", static_cast<double>(point.x), static_cast<double>(point.y));
        if (IsMouseClicked(0) || IsMouseDragging(0)) {
            // A move of 50 pixels right adds 0.1 to x; y is subtracted because the mouse's y grows
            // downwards. A click without any movement still reports the point as changed.
            point.x += io.MouseDelta.x / BEZIER_CANVAS_SIZE;
            point.y -= io.MouseDelta.y / BEZIER_CANVAS_SIZE;
            changed = grabbed;
        }
    }

    const size_t segments = SegmentCount(points);
    for (size_t s = 0; s < segments; ++s) {
        const std::array<ImVec2, DRAW_STEPS + 1> table = bezier_table<DRAW_STEPS>(&points[s * 4]);
        for (size_t i = 0; i < DRAW_STEPS; ++i) {
            draw->AddLine(ToScreen(table[i], topLeft), ToScreen(table[i + 1], topLeft), GetColorU32(ImGuiCol_PlotLines),
                          2);
        }
    }
    const float alpha = hovered ? 0.5f : 1.0f;
    for (size_t s = 0; s < segments; ++s) {
        const bool selected = static_cast<int>(s) == selectedSegment;
        const float radius = selected ? 5.0f : 3.0f;
        ImVec2 screen[4];
        for (size_t p = 0; p < 4; ++p) {
            screen[p] = ToScreen(points[s * 4 + p], topLeft);
            const bool end = p == 0 || p == 3;
            draw->AddCircleFilled(screen[p], radius, GetColorU32(ImGuiCol_Text));
            draw->AddCircleFilled(screen[p], radius - 1,
                                  ColorConvertFloat4ToU32(end ? ImVec4(1, 0, 0.75f, alpha) : ImVec4(0, 0.75f, 1, alpha)));
        }
        const ImU32 handle = ColorConvertFloat4ToU32(ImVec4(0.6f, 0.6f, 0.6f, selected ? 1.0f : 0.5f));
        draw->AddLine(screen[0], screen[1], handle, 1);
        draw->AddLine(screen[2], screen[3], handle, 1);
    }

    PushItemWidth(100);
    for (size_t s = 0; s < segments; ++s) {
        // The sliders share one label, so the segment and point numbers pushed here are what tells
        // their IDs apart.
        PushID(static_cast<int>(s));
        for (size_t p = 0; p < 4; ++p) {
            PushID(static_cast<int>(p));
            if (SliderFloat2("   ", &points[s * 4 + p].x, 0, 1, "%.3f")) {
                // A slider's change replaces a dragged point as the result; the last one changed
                // wins.
                changed = static_cast<int>(s * 4 + p);
            }
            if (p < 3) {
                SameLine();
            }
            PopID();
        }
        PopID();
    }
    PopItemWidth();
    return changed;
}

void PlotCurve(const char* label, const std::vector<ImVec2>& points, const ImVec2& size, const char* xAxis,
               const char* yAxis) {
    BeginChild(label, size, true, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // Starting from 0 to 1 keeps high - low at least 1 on both axes, so toScreen never divides by
    // zero, even without points.
    ImVec2 low(0, 0);
    ImVec2 high(1, 1);
    for (const ImVec2& point : points) {
        low = ImVec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = ImVec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    const ImVec2 origin = GetCursorScreenPos();
    const ImVec2 room = GetContentRegionAvail();
    // With low 0 and high 2, a y of 0.5 lands at 1 - 0.25 = 0.75 of the height from the top.
    const auto toScreen = [&](const ImVec2& p) {
        return ImVec2(origin.x + (p.x - low.x) / (high.x - low.x) * room.x,
                      origin.y + (1 - (p.y - low.y) / (high.y - low.y)) * room.y);
    };
    ImDrawList* draw = GetWindowDrawList();
    draw->AddText(origin, GetColorU32(ImGuiCol_TextDisabled), yAxis);
    const ImVec2 xAxisSize = CalcTextSize(xAxis);
    draw->AddText(ImVec2(origin.x + room.x - xAxisSize.x, origin.y + room.y - xAxisSize.y),
                  GetColorU32(ImGuiCol_TextDisabled), xAxis);
    // Written as i + 1 < size because size - 1 would wrap around on an empty vector.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        draw->AddLine(toScreen(points[i]), toScreen(points[i + 1]), GetColorU32(ImGuiCol_PlotLines));
    }
    EndChild();
}

void ShowBezierDemo() {
    // Static, so edits last from frame to frame.
    static std::vector<ImVec2> curve = {ImVec2(0, 0), ImVec2(0.95f, 0.05f), ImVec2(0.795f, 0.035f), ImVec2(1, 1)};
    Bezier("Curve", curve, 0);
}

}  // namespace ImGui

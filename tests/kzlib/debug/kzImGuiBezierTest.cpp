#include "kzlib/debug/kzImGuiBezier.h"

#include <gtest/gtest.h>

#include <cmath>

#include <imgui_internal.h>

#include "kzlib/ui/kzBezier.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"

namespace {

TEST(kzImGuiBezierValues, ValuesAreReadFromThe256StepTable) {
    const ImVec2 line[4] = {ImVec2(0, 0), ImVec2(0.25f, 0.25f), ImVec2(0.75f, 0.75f), ImVec2(1, 1)};
    const std::array<ImVec2, 257> table = ImGui::bezier_table<256>(line);
    struct Case {
        float x;
        size_t index;
    };
    const ImVec2 ease[4] = {ImVec2(0, 0), ImVec2(0.95f, 0.05f), ImVec2(0.795f, 0.035f), ImVec2(1, 1)};
    const std::array<ImVec2, 257> easeTable = ImGui::bezier_table<256>(ease);
    for (const Case& c : {Case{0.5f, 128}, Case{-1.0f, 0}, Case{0.0f, 0}, Case{1.0f, 256}, Case{3.0f, 256},
                          Case{0.999f, 255}}) {
        EXPECT_EQ(ImGui::BezierValue4(c.x, ease), easeTable[c.index].y) << c.x;
    }
    EXPECT_EQ(table[0].x, 0.0f);
    EXPECT_FLOAT_EQ(table[256].y, 1.0f);
    EXPECT_FLOAT_EQ(table[128].y, 0.5f);
    const float handles[4] = {0.95f, 0.05f, 0.795f, 0.035f};
    EXPECT_EQ(ImGui::BezierValue(0.5f, handles), easeTable[128].y);
}

TEST(kzImGuiBezierValues, APointIsGrabbedWithin40Pixels) {
    const std::vector<ImVec2> points = {ImVec2(0, 0), ImVec2(0.5f, 0.5f), ImVec2(0.5f, 0.5f), ImVec2(1, 1)};
    const ImVec2 topLeft(10, 20);
    // The start point (0, 0) is the canvas's bottom-left corner.
    EXPECT_EQ(ImGui::_BezierPointUnderMouse(points, topLeft, ImVec2(10 + 30, 520)), 0);
    EXPECT_EQ(ImGui::_BezierPointUnderMouse(points, topLeft, ImVec2(10 + 45, 520)), -1);
    // Two points on one place: the first wins.
    EXPECT_EQ(ImGui::_BezierPointUnderMouse(points, topLeft, ImVec2(260, 270)), 1);
    EXPECT_EQ(ImGui::_BezierPointUnderMouse({ImVec2(0, 0)}, topLeft, ImVec2(10, 520)), -1);
}

class kzImGuiBezierEditor : public ::testing::Test {
protected:
    int Frame(std::vector<ImVec2>& points) {
        int changed = -2;
        gui.Frame([&]() {
            kztest::ImGuiTestContext::InFixedWindow([&]() {
                const ImVec2 cursor = ImGui::GetCursorScreenPos();
                canvasTopLeft = ImVec2(cursor.x, cursor.y + 3 + ImGui::GetStyle().ItemSpacing.y);
                changed = ImGui::Bezier("Curve", points, 0);
            });
        });
        return changed;
    }

    kztest::ImGuiTestContext gui{1280, 1200};
    ImVec2 canvasTopLeft;
};

TEST_F(kzImGuiBezierEditor, DraggingAPointMovesItByTheMouseOverTheCanvas) {
    std::vector<ImVec2> points = {ImVec2(0, 0), ImVec2(0.4f, 0.2f), ImVec2(0.6f, 0.8f), ImVec2(1, 1),
                                  ImVec2(0.5f, 0.5f)};
    EXPECT_EQ(Frame(points), -1);
    const ImVec2 handle(canvasTopLeft.x + 0.4f * 500, canvasTopLeft.y + 0.8f * 500);
    gui.MouseAt(handle.x, handle.y, false);
    EXPECT_EQ(Frame(points), -1);
    gui.MouseAt(handle.x, handle.y, true);
    Frame(points);
    // In steps, as a hand drags: the point is found again near the mouse every frame.
    for (int step = 1; step <= 5; ++step) {
        gui.MouseAt(handle.x + 10.0f * step, handle.y + 10.0f * step, true);
        EXPECT_EQ(Frame(points), 1);
    }
    EXPECT_NEAR(points[1].x, 0.5f, 1e-4);
    EXPECT_NEAR(points[1].y, 0.1f, 1e-4);
    // The fifth point belongs to no segment and stays.
    EXPECT_EQ(points[4].x, 0.5f);
}

TEST(kzBezierEditor, MovingAPointCarriesItsHandlesAndTheNeighbouringSegment) {
    const std::vector<engine::Vec2> two = {{0, 0}, {0.2f, 0}, {0.3f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0.7f, 0.5f}, {0.8f, 1}, {1, 1}};
    struct Case {
        size_t point;
        engine::Vec2 to;
        bool position;
        bool tangent;
        std::vector<engine::Vec2> expected;
    };
    const Case cases[] = {
        // The shared end moves both segments' handles with it.
        {3, {0.5f, 0.6f}, true, false,
         {{0, 0}, {0.2f, 0}, {0.3f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.6f}, {0.7f, 0.6f}, {0.8f, 1}, {1, 1}}},
        {3, {0.5f, 0.6f}, false, false,
         {{0, 0}, {0.2f, 0}, {0.3f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.5f}, {0.7f, 0.5f}, {0.8f, 1}, {1, 1}}},
        {4, {0.5f, 0.4f}, true, false,
         {{0, 0}, {0.2f, 0}, {0.3f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0.4f}, {0.7f, 0.4f}, {0.8f, 1}, {1, 1}}},
        // A handle mirrors the next segment's first handle about the shared point.
        {2, {0.3f, 0.4f}, true, true,
         {{0, 0}, {0.2f, 0}, {0.3f, 0.4f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.6f}, {0.8f, 1}, {1, 1}}},
        {5, {0.7f, 0.4f}, true, true,
         {{0, 0}, {0.2f, 0}, {0.3f, 0.6f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.7f, 0.4f}, {0.8f, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        kzBezier curve(two, 10);
        curve._MovePoint(c.point, c.to, c.position, c.tangent);
        for (size_t i = 0; i < two.size(); ++i) {
            EXPECT_NEAR(curve.GetPoints()[i].x, c.expected[i].x, 1e-5) << "point " << c.point << ", at " << i;
            EXPECT_NEAR(curve.GetPoints()[i].y, c.expected[i].y, 1e-5) << "point " << c.point << ", at " << i;
        }
    }
}

// Points past the last whole segment belong to none: moving one moves it alone, and a
// segment's point never reaches into them.
TEST(kzBezierEditor, TrailingPointsOutsideEverySegmentMoveAlone) {
    const std::vector<engine::Vec2> one = {{0, 0}, {0.2f, 0}, {0.8f, 1}, {1, 1}};
    struct Case {
        size_t trailing;
        size_t point;
        engine::Vec2 to;
    };
    const Case cases[] = {
        {1, 4, {0.6f, 0.6f}},  // a lone start point, whose handle would be past the end
        {2, 3, {1, 0.9f}},     // the end, which with continuity would drag the trailing pair
        {3, 2, {0.8f, 0.9f}},  // a handle, which with continuity would mirror into them
        {3, 9, {0.5f, 0.5f}},  // no such point
    };
    for (const Case& c : cases) {
        std::vector<engine::Vec2> points = one;
        for (size_t i = 0; i < c.trailing; ++i) {
            points.emplace_back(0.1f * static_cast<float>(i + 1), 0.5f);
        }
        kzBezier curve(points, 10);
        curve._MovePoint(c.point, c.to, true, true);
        ASSERT_EQ(curve.GetPoints().size(), points.size()) << c.point;
        for (size_t i = 4; i < points.size(); ++i) {
            const engine::Vec2 expected = i == c.point ? c.to : points[i];
            EXPECT_EQ(curve.GetPoints()[i], expected) << "moving " << c.point << ", trailing point " << i;
        }
    }
}

TEST(kzBezierEditor, TheSourceLineBuildsTheSameCurve) {
    const kzBezier curve(0.25f, 0.1f, 0.75f, 0.9f, 30);
    EXPECT_EQ(curve._SourceText(),
              "kzBezier curve({{0.000000f, 0.000000f},{0.250000f, 0.100000f},{0.750000f, 0.900000f},"
              "{1.000000f, 1.000000f}}, 30);");
}

TEST(kzBezierEditor, TheWindowDrawsHeadless) {
    kztest::ImGuiTestContext gui(1280, 1400);
    kzBezier curve(0.25f, 0.1f, 0.75f, 0.9f, 30);
    const std::string text = gui.FrameText([&]() { curve.ImGui(); });
    EXPECT_NE(text.find("Curves:1"), std::string::npos);
    EXPECT_NE(text.find("SimpleCurve"), std::string::npos);
}

TEST(kzBezierEditor, ThePlotOfTheSamplesIsTheCurveItself) {
    kztest::ImGuiTestContext gui(1280, 1400);
    ImGui::GetStyle().AntiAliasedLines = false;
    // Handles far from the diagonal: the samples' x is not spread like their number.
    kzBezier curve(0.9f, 0.1f, 0.1f, 0.9f, 30);
    gui.Frame([&]() { kztest::ImGuiTestContext::InFixedWindow([&]() { curve.ImGui(); }); });
    const ImGuiWindow* plot = nullptr;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        plot = std::string(window->Name).find("/PreComputed_") != std::string::npos ? window : plot;
    }
    ASSERT_NE(plot, nullptr);
    // The line is drawn last, a quad a segment: the middle of each quad is the middle of the
    // segment between two samples on the screen.
    const std::vector<engine::Vec2>& samples = curve.GetSamples();
    const size_t segments = samples.size() - 1;
    const ImVector<ImDrawVert>& vertices = plot->DrawList->VtxBuffer;
    ASSERT_GE(static_cast<size_t>(vertices.Size), segments * 4);
    const size_t first = static_cast<size_t>(vertices.Size) - segments * 4;
    std::vector<ImVec2> middles;
    for (size_t s = 0; s < segments; ++s) {
        ImVec2 sum(0, 0);
        for (size_t v = 0; v < 4; ++v) {
            sum.x += vertices[static_cast<int>(first + s * 4 + v)].pos.x;
            sum.y += vertices[static_cast<int>(first + s * 4 + v)].pos.y;
        }
        middles.emplace_back(sum.x / 4, sum.y / 4);
    }
    // On the screen x follows the samples' x, and y their y upwards, one scale each.
    const auto middleOf = [&](size_t s) { return (samples[s] + samples[s + 1]) / 2; };
    const float scaleX = (middles.back().x - middles.front().x) / (middleOf(segments - 1).x - middleOf(0).x);
    const float scaleY = (middles.back().y - middles.front().y) / (middleOf(segments - 1).y - middleOf(0).y);
    EXPECT_LT(scaleY, 0);
    for (size_t s = 0; s < segments; ++s) {
        EXPECT_NEAR(middles[s].x, middles.front().x + (middleOf(s).x - middleOf(0).x) * scaleX, 1.0f) << s;
        EXPECT_NEAR(middles[s].y, middles.front().y + (middleOf(s).y - middleOf(0).y) * scaleY, 1.0f) << s;
    }
}

}  // namespace

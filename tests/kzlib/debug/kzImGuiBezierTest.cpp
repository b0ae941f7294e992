#include "kzlib/debug/kzImGuiBezier.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace

// The debug shapes over the game: the layer that comes with the overlay, the outlines of the
// navigator's node, the gestures of the input panel and the drawing modes of the tree walk.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/widgets/DrawNode.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/debug/TestTexts.h"
#include "tests/support/WritableFolder.h"

namespace {

// The game's frame has this size, so lines that cross the whole screen are looked up with their
// ends at 0 and at these values.
constexpr float WIDTH = 1280;
constexpr float HEIGHT = 720;

// Allows less than half a unit on each axis: 1000.4 matches 1000, while 1000.5 does not.
bool Near(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f;
}

// The line from a to b, drawn either way, and its colour.
const engine::Vertex* FindLine(const engine::DrawNode& shapes, const engine::Vec2& a, const engine::Vec2& b) {
    const std::vector<engine::Vertex>& lines = shapes.getLineVertices();
    // Two vertices in a row make one line, hence the step of two: a step of one would also pair
    // the end of one line with the start of the next. Testing i + 1 keeps an empty list from being
    // read.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if ((Near(lines[i].position, a) && Near(lines[i + 1].position, b)) ||
            (Near(lines[i].position, b) && Near(lines[i + 1].position, a))) {
            // Points into the layer's own list, so it holds only until shapes are next added or
            // cleared. Callers that need the colour copy it at once.
            return &lines[i];
        }
    }
    return nullptr;
}

// True when all four sides are present, whatever else the layer holds, so several boxes can be
// checked in one drawing. The modulo closes the loop: corner 3 is joined to corner 0.
bool Outlines(const engine::DrawNode& shapes, const engine::Rect& box) {
    const engine::Vec2 corners[] = {{box.getMinX(), box.getMinY()}, {box.getMaxX(), box.getMinY()},
                                    {box.getMaxX(), box.getMaxY()}, {box.getMinX(), box.getMaxY()}};
    for (int i = 0; i < 4; ++i) {
        if (FindLine(shapes, corners[i], corners[(i + 1) % 4]) == nullptr) {
            return false;
        }
    }
    return true;
}

class kzDebugShapesTest : public kztest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetFrame(WIDTH, HEIGHT);
        Launch();
        texts = std::make_unique<kztest::TestTexts>();
        texts->_SetState(kzContent::LOADED);
        debug = kzDebug::Get();
        // A box at the bottom right, away from the debug menu's window at the top left.
        box = engine::Node::create();
        box->setContentSize(engine::Size(100, 50));
        box->setPosition(engine::Vec2(1000, 100));
        game->GetScene()->addChild(box.get());
    }
    // The overlay is switched off and the box released while the game still stands, before the
    // base fixture takes it down.
    void TearDown() override {
        debug->SetImGuiEnabled(false);
        box.reset();
        GameFixture::TearDown();
    }

    // A missing layer is recorded as a failure, and an empty node stands in for it, so the test
    // goes on to its other checks instead of dereferencing null.
    engine::DrawNode& Shapes() {
        engine::DrawNode* shapes = debug->GetShapeLayer();
        EXPECT_NE(shapes, nullptr);
        static engine::RefPtr<engine::DrawNode> none = engine::DrawNode::create();
        return shapes != nullptr ? *shapes : *none;
    }

    testsupport::WritableFolder folder;
    std::unique_ptr<kztest::TestTexts> texts;
    kzDebug* debug = nullptr;
    engine::RefPtr<engine::Node> box;
};

TEST_F(kzDebugShapesTest, TheShapesHaveALayerOnlyWhileTheOverlayIsShown) {
    // With the overlay off, a shape is dropped and does not bring a layer into being.
    kzDebug::DrawLine(engine::Vec2(0, 0), engine::Vec2(10, 10), engine::Color4F(1, 0, 0, 1));
    EXPECT_EQ(debug->GetShapeLayer(), nullptr);
    EXPECT_EQ(game->GetScene()->getChildByName(kzDebug::SHAPE_LAYER_NAME), nullptr);

    debug->SetImGuiEnabled(true);
    engine::Node* layer = game->GetScene()->getChildByName(kzDebug::SHAPE_LAYER_NAME);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer, debug->GetShapeLayer());
    // The lower order puts the shapes beneath the overlay's windows.
    EXPECT_LT(layer->getLocalZOrder(), game->GetScene()->getChildByName(kzDebug::IMGUI_LAYER_NAME)->getLocalZOrder());

    // A default Color4F leaves its part out. This call draws four sides, 8 line vertices, and no
    // fill; the next one adds only triangles, so the line count stays at 8.
    kzDebug::DrawRect(engine::Rect(10, 20, 30, 40), engine::Color4F(1, 1, 1, 1), engine::Color4F());
    EXPECT_TRUE(Outlines(Shapes(), engine::Rect(10, 20, 30, 40)));
    EXPECT_TRUE(Shapes().getTriangleVertices().empty());
    kzDebug::DrawRect(engine::Rect(10, 20, 30, 40), engine::Color4F(), engine::Color4F(1, 0, 0, 0.1f));
    EXPECT_EQ(Shapes().getLineVertices().size(), 8u);
    EXPECT_FALSE(Shapes().getTriangleVertices().empty());
    kzDebug::DrawPoint(engine::Vec2(5, 5), engine::Color4F(1, 1, 1, 1));
    kzDebug::DrawCircle(engine::Vec2(50, 50), engine::Color4F(1, 1, 1, 1), 10, 10);
    // The circle has ten segments of two vertices each, which gives the 20. The point adds nothing
    // to the line list.
    EXPECT_EQ(Shapes().getLineVertices().size(), 8u + 20u);
    kzDebug::ClearDebugShapes();
    EXPECT_TRUE(Shapes().getLineVertices().empty());

    debug->SetImGuiEnabled(false);
    EXPECT_EQ(debug->GetShapeLayer(), nullptr);
    EXPECT_EQ(game->GetScene()->getChildByName(kzDebug::SHAPE_LAYER_NAME), nullptr);
}

TEST_F(kzDebugShapesTest, TheNavigatorOutlinesItsSelectedNodeUntilItIsClosed) {
    debug->SetImGuiEnabled(true);
    engine::RefPtr<engine::Node> inner = engine::Node::create();
    inner->setContentSize(engine::Size(20, 10));
    inner->setPosition(engine::Vec2(5, 5));
    box->addChild(inner.get());
    debug->GetNavigator().SetSelectedNode(box.get());
    debug->_Ticked("kzNodesNavigator") = true;
    Frames(2);
    EXPECT_TRUE(Outlines(Shapes(), engine::Rect(1000, 100, 100, 50)));
    // Shapes are in screen coordinates: the child's 5, 5 is added to the parent's 1000, 100.
    EXPECT_TRUE(Outlines(Shapes(), engine::Rect(1005, 105, 20, 10)));

    debug->GetNavigator().recursiveDraw = false;
    // One frame is enough for the child's outline to vanish, so the outlines are drawn anew and do
    // not pile up from frame to frame.
    Frames(1);
    EXPECT_TRUE(Outlines(Shapes(), engine::Rect(1000, 100, 100, 50)));
    EXPECT_FALSE(Outlines(Shapes(), engine::Rect(1005, 105, 20, 10)));

    debug->_Ticked("kzNodesNavigator") = false;
    Frames(1);
    EXPECT_TRUE(Shapes().getLineVertices().empty());
}

TEST_F(kzDebugShapesTest, ShownGesturesFollowTheFingerAcrossTheScreen) {
    debug->SetImGuiEnabled(true);
    debug->_Ticked("kzInput") = true;
    kzInput::Get()->showGestures = true;
    Frames(2);
    // A finger on the game, away from the overlay's windows.
    engine::Vec2 from(900, 100);
    // Takes the first point where both the press and the end of the move, 50 right and 20 up, lie
    // outside the overlay's windows. If none qualifies, the initial value stays.
    for (const engine::Vec2 free : {engine::Vec2(900, 100), engine::Vec2(100, 100), engine::Vec2(1100, 30)}) {
        if (!debug->IsOverOverlay(free) && !debug->IsOverOverlay(free + engine::Vec2(50, 20))) {
            from = free;
            break;
        }
    }
    const engine::Vec2 to = from + engine::Vec2(50, 20);
    headless->touchBegin(0, from.x, from.y);
    Frames(1);
    ASSERT_NE(FindLine(Shapes(), engine::Vec2(from.x, 0), engine::Vec2(from.x, HEIGHT)), nullptr);
    headless->touchMove(0, to.x, to.y);
    // The move draws a line from the press to the finger and shifts the full-height line from
    // from.x to to.x, 50 further right. The old position must then have no such line.
    Frames(2);
    EXPECT_NE(FindLine(Shapes(), from, to), nullptr);
    EXPECT_NE(FindLine(Shapes(), engine::Vec2(to.x, 0), engine::Vec2(to.x, HEIGHT)), nullptr);
    EXPECT_NE(FindLine(Shapes(), engine::Vec2(0, to.y), engine::Vec2(WIDTH, to.y)), nullptr);
    EXPECT_EQ(FindLine(Shapes(), engine::Vec2(from.x, 0), engine::Vec2(from.x, HEIGHT)), nullptr);
    headless->touchEnd(0, to.x, to.y);
    Frames(2);
    EXPECT_TRUE(Shapes().getLineVertices().empty());
}

TEST_F(kzDebugShapesTest, TheTreeWalkDrawsBoxesByDepthAndLayoutGuidesInFullMode) {
    debug->SetImGuiEnabled(true);
    engine::RefPtr<engine::Node> inner = engine::Node::create();
    inner->setContentSize(engine::Size(20, 10));
    box->addChild(inner.get());

    kzScenix::LogHierarchy(box.get(), kzScenix::DEBUG_DRAW_NONE, false);
    EXPECT_TRUE(Shapes().getLineVertices().empty());

    kzScenix::LogHierarchy(box.get(), kzScenix::DEBUG_DRAW_BOXES, false);
    // Asserted, not just expected, because the colours below are read through FindLine, which
    // returns null for a missing side.
    ASSERT_TRUE(Outlines(Shapes(), engine::Rect(1000, 100, 100, 50)));
    ASSERT_TRUE(Outlines(Shapes(), engine::Rect(1000, 100, 20, 10)));
    // Depth picks the colour: the node the walk starts from is red without green, its child green
    // without red. The child's side is at y 110, its top edge, 10 above the box's bottom.
    const engine::Color4B outer = FindLine(Shapes(), engine::Vec2(1000, 100), engine::Vec2(1100, 100))->color;
    const engine::Color4B nested = FindLine(Shapes(), engine::Vec2(1000, 110), engine::Vec2(1020, 110))->color;
    EXPECT_EQ(outer.r, 255);
    EXPECT_EQ(outer.g, 0);
    EXPECT_EQ(nested.g, 255);
    EXPECT_EQ(nested.r, 0);
    EXPECT_FALSE(Shapes().getTriangleVertices().empty());

    // A menu laid out at the middle of the screen with half its width as its ideal width.
    engine::RefPtr<kzUILayoutableMenu> menu = kzUILayoutableMenu::create("guided");
    game->GetScene()->addChild(menu.get());
    menu->AddLayout(kzUILayout::create("middle", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f),
                                       engine::Size(0.5f, -1)),
                    ORIENTATION_BOTH);
    kzScenix::LogHierarchy(menu.get(), kzScenix::DEBUG_DRAW_BOXES, false);
    // The screen's bottom edge is missing in box mode, which shows that the guides belong to the
    // layout mode alone.
    EXPECT_EQ(FindLine(Shapes(), engine::Vec2(0, 0), engine::Vec2(WIDTH, 0)), nullptr);
    kzScenix::LogHierarchy(menu.get(), kzScenix::DEBUG_DRAW_LAYOUTS, false);
    EXPECT_TRUE(Outlines(Shapes(), engine::Rect(0, 0, WIDTH, HEIGHT)));
    // Half of 1280 is 640, centred on x 640, so the guides for the ideal width stand at 320 and
    // 960: a quarter and three quarters of the width.
    EXPECT_NE(FindLine(Shapes(), engine::Vec2(WIDTH / 4, 0), engine::Vec2(WIDTH / 4, HEIGHT)), nullptr);
    EXPECT_NE(FindLine(Shapes(), engine::Vec2(WIDTH * 3 / 4, 0), engine::Vec2(WIDTH * 3 / 4, HEIGHT)), nullptr);
    menu->removeFromParent();
}

}  // namespace

/*
 * Records one of several shapes in a draw node, counts the resulting line vertices and triangle
 * indices, then draws a frame to see how they are batched and clears the node.
 */
#include "engine/widgets/DrawNode.h"

#include "tests/engine/widgets/WidgetTest.h"

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

TEST(DrawNodeTest, ShapesBecomeTrianglesAndLines) {
    testsupport::HeadlessDirector headless;
    DrawNode* node = DrawNode::create();
    const Color4F red(1, 0, 0, 0.5f);
    node->drawLine(Vec2(0, 0), Vec2(10, 0), red);
    node->drawCircle(Vec2(0, 0), 5, 0, 8, false, red);
    node->drawCircle(Vec2(0, 0), 5, 0, 2, true, red);
    node->drawRect(Vec2(0, 0), Vec2(4, 4), red);
    node->drawSolidRect(Vec2(0, 0), Vec2(4, 4), red);
    node->drawPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, red, 1, red);
    node->drawDot(Vec2(1, 1), 2, red);
    node->drawPoint(Vec2(1, 1), 8, red);
    // 1 line, 8 circle segments, 3 + 1 segments, 4 rect sides.
    EXPECT_EQ(node->getLineVertices().size(), 2u * (1 + 8 + 4 + 4));
    // Solid rect 2, polygon 2 + 4 border quads of 2, dot 22, point 2.
    EXPECT_EQ(node->getTriangleIndices().size(), 3u * (2 + 2 + 8 + 22 + 2));
    // Red and alpha both become 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(node->getLineVertices()[0].color, engine::Color4B(128, 0, 0, 128)) << "premultiplied";
    // The point was drawn last as a square of side 8 around (1, 1), so its top-left corner is (1 -
    // 4, 1 + 4).
    EXPECT_EQ(node->getTriangleVertices().back().position, Vec2(-3, 5));

    headless.scene()->addChild(node);
    headless.runFrames(1);
    // However many shapes were added, one command carries the triangles and one the lines.
    EXPECT_EQ(headless.renderer().counts().triangleCommands, 1u);
    EXPECT_EQ(headless.renderer().counts().lineCommands, 1u);

    node->clear();
    EXPECT_TRUE(node->getLineVertices().empty());
    EXPECT_TRUE(node->getTriangleVertices().empty());
}

}  // namespace

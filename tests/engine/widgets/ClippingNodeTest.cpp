/*
 * Draws clipped nodes through a recording renderer and compares the order of its calls: stencil or
 * scissor pushed, content drawn, clip popped. The stencil is not a child of the clipper, so the
 * tests also check that the clipper passes running state and cleanup on to it.
 */
#include "engine/widgets/ClippingNode.h"

#include "engine/actions/MoveBy.h"
#include "engine/core/RefPtr.h"
#include "engine/widgets/ClippingRectangleNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace {

using Calls = std::vector<std::string>;

class ClippingNodeTest : public enginetest::WidgetTest {
protected:
    Calls drawnCalls() {
        drawFrame();
        // Cuts off the first and last recorded calls, so expected lists name only what lies
        // between them. At least two calls must have been recorded, or the range is invalid.
        return Calls(m_renderer.calls.begin() + 1, m_renderer.calls.end() - 1);
    }
};

TEST_F(ClippingNodeTest, TheStencilDrawsFirstThenTheChildrenInsideIt) {
    // The test keeps its own reference because it still queries the stencil after the clipper has
    // let go of it.
    engine::RefPtr<engine::DrawNode> stencil(engine::DrawNode::create());
    stencil->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(10, 10), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil.get());
    clipper->addChild(engine::Sprite::create("sheet.png"));
    scene()->addChild(clipper);
    EXPECT_TRUE(stencil->isRunning());

    // The solid rectangle is two triangles, and they must come before beginStencilContent to shape
    // the mask and not the picture.
    EXPECT_EQ(drawnCalls(), (Calls{"pushStencil 1.000000", "triangles 2", "beginStencilContent", "quads", "popStencil"}));
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.05f);
    EXPECT_EQ(drawnCalls().front(), "pushStencil 0.050000 inverted");

    clipper->setStencil(nullptr);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(drawnCalls(), (Calls{"quads"}));
}

TEST_F(ClippingNodeTest, RemovalWithCleanupStopsTheStencilsActionsToo) {
    engine::RefPtr<engine::DrawNode> stencil(engine::DrawNode::create());
    engine::RefPtr<engine::ClippingNode> clipper(engine::ClippingNode::create(stencil.get()));
    scene()->addChild(clipper.get());
    stencil->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
    clipper->removeFromParent();
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);
}

TEST_F(ClippingNodeTest, TheRectangleClipperScissorsInWorldSpace) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 20);
    auto* clipper = engine::ClippingRectangleNode::create(engine::Rect(0, 5, 50, 40));
    clipper->addChild(engine::Sprite::create("sheet.png"));
    parent->addChild(clipper);
    scene()->addChild(parent);
    EXPECT_EQ(drawnCalls(), (Calls{"pushScissor", "quads", "popScissor"}));
    // The parent's position moves the clip rectangle: (100 + 0, 20 + 5), with the size unchanged.
    EXPECT_EQ(m_renderer.scissors.back(), engine::Rect(100, 25, 50, 40));
    clipper->setClippingEnabled(false);
    EXPECT_EQ(drawnCalls(), (Calls{"quads"}));
}

}  // namespace

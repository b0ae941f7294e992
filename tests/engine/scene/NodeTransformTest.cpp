/*
 * Checks the mapping between a node's own space, its parent's, an ancestor's and the world.
 * makeNode sets position, anchor, size, scale and rotation together, and points or rectangles are
 * then mapped and compared within a small tolerance. A local point first has the anchor offset
 * (anchor times size) subtracted, then is scaled, rotated clockwise and moved by the position.
 * Chained nodes repeat this step once per level.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

void expectNear(const Vec2& actual, const Vec2& expected) {
    // Rotation goes through sines and cosines in float, so exact equality would fail on harmless
    // rounding.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

class NodeTransform : public ::testing::Test {
protected:
    // The anchor is a fraction of the size, so {0.5, 0.5} on a 100x50 node stands for the local
    // point (50, 25). Rotation is in degrees, clockwise.
    Node* makeNode(Vec2 position, Vec2 anchor, Size size, float scaleX, float scaleY, float rotation) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setAnchorPoint(anchor);
        node->setContentSize(size);
        node->setScale(scaleX, scaleY);
        node->setRotation(rotation);
        return node;
    }
    testsupport::HeadlessDirector engine;
};

TEST_F(NodeTransform, PositionPlacesTheAnchorInTheParent) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Vec2 localPoint;
        Vec2 parentPoint;
    } cases[] = {
        // A 100x50 node at (200, 100).
        {{0, 0}, 1, 1, 0, {0, 0}, {200, 100}},
        {{0.5f, 0.5f}, 1, 1, 0, {0, 0}, {150, 75}},
        {{0.5f, 0.5f}, 1, 1, 0, {50, 25}, {200, 100}},
        {{0.5f, 0.5f}, 2, 3, 0, {100, 50}, {300, 175}},
        // Clockwise: the node's +x axis points down in the parent.
        {{0, 0}, 1, 1, 90, {10, 0}, {200, 90}},
        {{0, 0}, 1, 1, -90, {10, 0}, {200, 110}},
        {{0.5f, 0.5f}, 1, 1, 90, {100, 25}, {200, 50}},
        {{0, 0}, -1, 1, 0, {10, 5}, {190, 105}},
    };
    for (const auto& c : cases) {
        Node* node = makeNode({200, 100}, c.anchor, {100, 50}, c.scaleX, c.scaleY, c.rotation);
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << " scale " << c.scaleX << " rot " << c.rotation);
        // For anchor 0.5 with scales 2 and 3, local (100, 50) lies (50, 25) from the anchor,
        // scales to (100, 75) and lands at (300, 175). A clockwise quarter turn takes (x, y) to
        // (y, -x), so (10, 0) becomes (0, -10) and lands at (200, 90).
        expectNear(node->getNodeToParentTransform().apply(c.localPoint), c.parentPoint);
    }
}

TEST_F(NodeTransform, ZeroSizeNodeScalesAboutItsPosition) {
    Node* node = makeNode({30, 40}, {0.5f, 0.5f}, {0, 0}, 3, 3, 0);
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(30, 40));
    // An anchor of half of nothing is no offset, which leaves 30 + 3 * 1 = 33 and 40 + 3 * 1 = 43.
    expectNear(node->convertToWorldSpace(Vec2(1, 1)), Vec2(33, 43));
}

TEST_F(NodeTransform, WorldConversionsComposeThroughAncestorsAndRoundTrip) {
    Node* outer = makeNode({100, 100}, {0, 0}, {0, 0}, 2, 2, 90);
    Node* inner = makeNode({10, 0}, {0.5f, 0.5f}, {20, 20}, 0.5f, 1, 0);
    outer->addChild(inner);
    // inner (20,20) -> outer space (15, 10) -> scale 2 (30, 20) -> clockwise 90 (20, -30) -> + (100, 100)
    const Vec2 world = inner->convertToWorldSpace(Vec2(20, 20));
    expectNear(world, Vec2(120, 70));
    expectNear(inner->convertToNodeSpace(world), Vec2(20, 20));
    // The AR variants measure from the anchor instead of the lower left corner, so their (0, 0) is
    // the inner node's position, (10, 0) in the outer space.
    expectNear(inner->convertToWorldSpaceAR(Vec2(0, 0)), outer->convertToWorldSpace(Vec2(10, 0)));
    expectNear(inner->convertToNodeSpaceAR(outer->convertToWorldSpace(Vec2(10, 0))), Vec2(0, 0));
}

TEST_F(NodeTransform, AncestorTransformStopsBelowTheAncestor) {
    Node* root = makeNode({1000, 1000}, {0, 0}, {0, 0}, 1, 1, 0);
    Node* middle = makeNode({10, 20}, {0, 0}, {0, 0}, 2, 2, 0);
    Node* leaf = makeNode({1, 1}, {0, 0}, {0, 0}, 1, 1, 0);
    root->addChild(middle);
    middle->addChild(leaf);
    expectNear(leaf->getNodeToAncestorTransform(middle).apply(Vec2(0, 0)), Vec2(1, 1));
    // The ancestor's own transform is left out: 1 * 2 + 10 = 12 and 1 * 2 + 20 = 22, without the
    // root's 1000. The world transform below includes it.
    expectNear(leaf->getNodeToAncestorTransform(root).apply(Vec2(0, 0)), Vec2(12, 22));
    expectNear(leaf->getNodeToWorldTransform().apply(Vec2(0, 0)), Vec2(1012, 1022));
}

TEST_F(NodeTransform, BoundingBoxIsInTheParentSpace) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect box;
    } cases[] = {
        {{0, 0}, 1, 1, 0, {50, 60, 40, 20}},
        {{0.5f, 0.5f}, 1, 1, 0, {30, 50, 40, 20}},
        {{0.5f, 0.5f}, 2, 0.5f, 0, {10, 55, 80, 10}},
        {{0.5f, 0.5f}, 1, 1, 90, {40, 40, 20, 40}},
        {{0, 0}, 1, 1, 90, {50, 20, 20, 40}},
        {{1, 0}, -1, 1, 0, {50, 60, 40, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << " scale " << c.scaleX << " rot " << c.rotation);
        Node* node = makeNode({50, 60}, c.anchor, {40, 20}, c.scaleX, c.scaleY, c.rotation);
        // The box is the upright rectangle around the transformed corners, and its size stays
        // positive under a mirroring scale. Turned by 90 about its corner, the 40x20 node spans x
        // 50 to 70 and y 20 to 60, hence {50, 20, 20, 40}.
        expectNear(node->getBoundingBox(), c.box);
    }
}

}  // namespace

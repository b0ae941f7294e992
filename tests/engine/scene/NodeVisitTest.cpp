/*
 * Checks which nodes are drawn in a frame, in what order and with which transform. QuadNode logs
 * its name, keeps its world origin and submits one quad to the renderer, so the tests can compare
 * the drawing order with the renderer's counts. Nothing is drawn until they hang below the running
 * scene and a frame is run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Node;

// Submits one quad per draw and remembers where its origin landed in the world.
class QuadNode : public Node {
public:
    static QuadNode* create(const std::string& name, std::vector<std::string>* drawn) {
        auto* node = new QuadNode();
        node->setName(name);
        // The node keeps a bare pointer, so the list has to outlive every frame that draws the
        // node.
        node->m_drawn = drawn;
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override {
        m_drawn->push_back(getName());
        m_worldOrigin = transform.apply(engine::Vec2());
        engine::Quad quad{};
        engine::QuadsCommand command;
        // The quad lives on the stack, so this pointer is valid only until draw returns.
        command.quads = &quad;
        command.quadCount = 1;
        command.transform = transform;
        renderer.drawQuads(command);
    }
    engine::Vec2 m_worldOrigin;

private:
    std::vector<std::string>* m_drawn = nullptr;
};

class NodeVisit : public ::testing::Test {
protected:
    testsupport::HeadlessDirector engine;
    std::vector<std::string> drawn;
};

TEST_F(NodeVisit, DrawsNegativeZBelowTheParentAndTheRestAbove) {
    QuadNode* parent = QuadNode::create("parent", &drawn);
    parent->addChild(QuadNode::create("above", &drawn), 1);
    parent->addChild(QuadNode::create("level", &drawn), 0);
    parent->addChild(QuadNode::create("below", &drawn), -1);
    engine.scene()->addChild(parent);
    engine.runFrames(1);
    // Children with negative z come before their parent, and those at 0 or higher after it,
    // whatever order they were added in.
    EXPECT_EQ(drawn, (std::vector<std::string>{"below", "parent", "level", "above"}));
    EXPECT_EQ(engine.renderer().counts().quads, 4u);
    EXPECT_EQ(engine.renderer().getDrawnBatches(), 4u);
    // Four nodes with one quad each make four batches here, at four vertices per quad.
    EXPECT_EQ(engine.renderer().getDrawnVertices(), 16u);
}

TEST_F(NodeVisit, HiddenNodesSkipTheirWholeSubtree) {
    QuadNode* parent = QuadNode::create("parent", &drawn);
    parent->addChild(QuadNode::create("child", &drawn));
    engine.scene()->addChild(parent);
    engine.scene()->addChild(QuadNode::create("sibling", &drawn));
    parent->setVisible(false);
    engine.runFrames(1);
    // The child is itself visible but is never reached, because the walk stops at its hidden
    // parent.
    EXPECT_EQ(drawn, (std::vector<std::string>{"sibling"}));
}

TEST_F(NodeVisit, DrawReceivesTheNodeToWorldTransform) {
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2);
    QuadNode* leaf = QuadNode::create("leaf", &drawn);
    leaf->setPosition(10, 10);
    holder->addChild(leaf);
    engine.scene()->addChild(holder);
    engine.runFrames(1);
    // The holder's scale applies to the leaf's position: 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70.
    EXPECT_EQ(leaf->m_worldOrigin, engine::Vec2(120, 70));
    EXPECT_EQ(leaf->m_worldOrigin, leaf->convertToWorldSpace(engine::Vec2()));
}

}  // namespace

/*
 * Checks how a node's own opacity and colour combine with its parent's into the displayed values.
 * Small parent-child chains are built by hand, the cascade flags are switched, and stored and
 * displayed values are read back. No frame is run in between, so the displayed values have to be
 * current as soon as a setter, addChild or removeChild returns.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Color3B;
using engine::Node;

class NodeColor : public ::testing::Test {
protected:
    testsupport::HeadlessDirector engine;
};

TEST_F(NodeColor, OpacityCascadesOnlyFromCascadingParents) {
    struct Case {
        bool rootCascades, middleCascades;
        int middleShown, leafShown;
    } cases[] = {
        {false, false, 200, 128},
        {true, false, 100, 128},
        {false, true, 200, 100},
        {true, true, 100, 50},
    };
    // With both flags on, the middle shows 200 * 128 / 255 = 100 and the leaf 128 * 100 / 255 =
    // 50. With just the root cascading the leaf keeps 128, because it is the direct parent's flag
    // that decides what a node inherits.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rootCascades << c.middleCascades);
        Node* root = Node::create();
        Node* middle = Node::create();
        Node* leaf = Node::create();
        root->setCascadeOpacityEnabled(c.rootCascades);
        middle->setCascadeOpacityEnabled(c.middleCascades);
        root->addChild(middle);
        middle->addChild(leaf);
        root->setOpacity(128);
        middle->setOpacity(200);
        leaf->setOpacity(128);
        EXPECT_EQ(middle->getDisplayedOpacity(), c.middleShown);
        EXPECT_EQ(leaf->getDisplayedOpacity(), c.leafShown);
        EXPECT_EQ(leaf->getOpacity(), 128);
    }
}

TEST_F(NodeColor, CascadeFollowsLaterChangesAndRemoval) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(0);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);  // a child added later inherits at once
    parent->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setOpacity(51);
    // Switching the flag off gives the child back its own 255 at once; switching it on again
    // applies the 51 set earlier, without another setOpacity call.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
    parent->removeChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST_F(NodeColor, ColourMultipliesPerChannelWhenCascading) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(128, 255, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
    // Green becomes 255 * 128 / 255 = 128 and blue 255 * 0 / 255 = 0, while red stays at 128 under
    // a parent value of 255.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));
    EXPECT_FALSE(child->isCascadeColorEnabled());
}

TEST_F(NodeColor, OpacityAndColourCascadeIndependently) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(10);
    parent->setColor(Color3B(0, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(0, 0, 0));
}

}  // namespace

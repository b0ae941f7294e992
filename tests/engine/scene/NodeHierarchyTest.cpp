/*
 * Checks the rules of the node tree: child order, lookup, refused adds, reference counts and the
 * way up to the scene. Trees are built with addChild and read back, with names() turning a child
 * list into strings so that one comparison covers both membership and order. Nodes from create()
 * start out owned by the autorelease pool, so a case that runs a frame must retain a detached node
 * it still needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Node;

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> result;
    for (const Node* child : parent->getChildren()) {
        result.push_back(child->getName());
    }
    return result;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

class NodeHierarchy : public ::testing::Test {
protected:
    testsupport::HeadlessDirector engine;
};

TEST_F(NodeHierarchy, ChildOrderFollowsZThenArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 2);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 2);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), -1);
    // Sorted by z, with equal z kept in order of arrival: b and e at -1, d at 0, then a and c at
    // 2.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
}

TEST_F(NodeHierarchy, ChangingZMovesTheChildBehindItsNewEquals) {
    Node* parent = Node::create();
    Node* a = named("a");
    parent->addChild(a, 2);
    parent->addChild(named("b"), 4);
    parent->addChild(named("c"), 4);
    // Moving from 2 to 4 counts as a fresh arrival among the nodes at 4, so a lands after b and c
    // although it was added first.
    a->setLocalZOrder(4);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "c", "a"}));
    a->setLocalZOrder(2);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NodeHierarchy, LookupByTagAndNameIsDirectAndLiteral) {
    Node* parent = Node::create();
    Node* middle = named("pack:D-001464-00");
    parent->addChild(middle, 0, 103);
    middle->addChild(named("deep"), 0, 7);
    EXPECT_EQ(parent->getChildByTag(103), middle);
    EXPECT_EQ(parent->getChildByName("pack:D-001464-00"), middle);
    // The node tagged 7 is a grandchild, and lookup by tag or name stops at direct children.
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(middle->getParent(), parent);
}

TEST_F(NodeHierarchy, AddingANodeThatHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeHierarchy, AddingANodeBelowItselfIsRefusedAndLeavesItAsItWas) {
    Node* root = named("root");
    Node* middle = named("middle");
    Node* leaf = named("leaf");
    root->addChild(middle);
    middle->addChild(leaf);
    // Two of the pairs would close a loop through an ancestor, and the last would make the leaf
    // its own parent.
    const struct {
        Node* parent;
        Node* child;
    } cases[] = {{leaf, root}, {middle, root}, {leaf, leaf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent->getName() + " <- " + c.child->getName());
        // The z order and name are passed along to show that a refused add applies neither of
        // them: the child keeps its old name and z 0.
        c.parent->addChild(c.child, 5, "renamed");
        EXPECT_EQ(c.child->getName(), c.parent == c.child ? "leaf" : "root");
        EXPECT_EQ(c.child->getLocalZOrder(), 0);
    }
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(names(root), std::vector<std::string>{"middle"});
    EXPECT_EQ(names(middle), std::vector<std::string>{"leaf"});
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
}

TEST_F(NodeHierarchy, ParentKeepsItsChildrenAlive) {
    Node* parent = Node::create();
    // The parent is in no scene, so without this reference draining the pool would destroy it
    // together with the child.
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    engine.runFrames(1);  // drains the pool
    // The pool's reference is gone by now; the one left belongs to the parent.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    // Keeps the child alive past removeChild, which drops the parent's reference; the checks below
    // still read the child.
    child->retain();
    parent->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->release();
    parent->release();
}

TEST_F(NodeHierarchy, RawParentSetLeavesTheChildList) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Changes just the child's back pointer. The parent still lists the child, so the two sides
    // disagree until the pointer is put back below.
    child->setParent(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    child->setParent(parent);
    EXPECT_EQ(child->getParent(), parent);
}

TEST_F(NodeHierarchy, SceneIsFoundFromAnyDescendant) {
    Node* node = Node::create();
    Node* leaf = Node::create();
    node->addChild(leaf);
    EXPECT_EQ(leaf->getScene(), nullptr);
    engine.scene()->addChild(node);
    EXPECT_EQ(leaf->getScene(), engine.scene());
}

}  // namespace

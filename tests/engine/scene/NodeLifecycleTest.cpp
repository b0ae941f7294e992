/*
 * Checks when nodes enter, exit and are cleaned up as they join or leave the running scene.
 * Recorder nodes write each callback to the shared journal before passing it on to Node, so the
 * journal shows the order in which a subtree is walked, parent first. The fixture empties the
 * journal before each test, and a test that builds up a scene clears it again just before the step
 * it examines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Node;

std::vector<std::string> journal;

// Records its callbacks; the name tells which node spoke.
class Recorder : public Node {
public:
    static Recorder* create(const std::string& name) {
        auto* node = new Recorder();
        node->setName(name);
        // Hands the reference from new to the pool; a parent's own reference then keeps the node
        // alive after the pool drains.
        node->autorelease();
        return node;
    }
    void onEnter() override {
        // A parent has to count as running before its children enter. If it did not, the suffix
        // would appear in the journal and break the comparison. The node must have a parent here,
        // since getParent() is used unchecked.
        journal.push_back("enter " + getName() + (getParent()->isRunning() ? "" : " (parent not running)"));
        Node::onEnter();
    }
    void onExit() override {
        journal.push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        journal.push_back("cleanup " + getName());
        Node::cleanup();
    }
};

class NodeLifecycle : public ::testing::Test {
protected:
    NodeLifecycle() { journal.clear(); }
    testsupport::HeadlessDirector engine;
};

TEST_F(NodeLifecycle, SubtreeEntersSynchronouslyParentFirst) {
    Recorder* a = Recorder::create("a");
    Recorder* b = Recorder::create("b");
    a->addChild(b);
    b->addChild(Recorder::create("c"));
    a->addChild(Recorder::create("d"), -1);
    EXPECT_TRUE(journal.empty());
    engine.scene()->addChild(a);
    // Siblings enter in z order, so d at -1 comes before b at 0, and b's whole subtree follows b
    // directly.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter d", "enter b", "enter c"}));
    EXPECT_TRUE(b->isRunning());
}

TEST_F(NodeLifecycle, RemovalExitsThenCleansUpSynchronously) {
    Recorder* a = Recorder::create("a");
    a->addChild(Recorder::create("b"));
    engine.scene()->addChild(a);
    journal.clear();
    a->removeFromParent();
    // The whole subtree exits before the first cleanup, so the two walks are not interleaved per
    // node.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit b", "cleanup a", "cleanup b"}));
}

TEST_F(NodeLifecycle, RemovalWithoutCleanupOnlyExits) {
    Recorder* a = Recorder::create("a");
    engine.scene()->addChild(a, 0, 103);
    journal.clear();
    engine.scene()->removeChildByTag(103, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a"}));
    // No frame has run, so the pool still holds a and it can be read after its removal.
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeLifecycle, OutsideTheSceneNodesNeitherEnterNorExit) {
    Node* loose = Node::create();
    Recorder* a = Recorder::create("a");
    loose->addChild(a);
    loose->removeChild(a);
    // The holder is not running, so the child gets no exit, but removal with the default arguments
    // still cleans it up.
    EXPECT_EQ(journal, (std::vector<std::string>{"cleanup a"}));
}

TEST_F(NodeLifecycle, RemoveAllChildrenExitsEveryChild) {
    Node* holder = Node::create();
    engine.scene()->addChild(holder);
    holder->addChild(Recorder::create("a"));
    holder->addChild(Recorder::create("b"));
    journal.clear();
    holder->removeAllChildren();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit b", "cleanup a", "cleanup b"}));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(NodeLifecycle, ReplacedSceneExitsAtTheNextFrame) {
    Recorder* old = Recorder::create("old");
    engine.scene()->addChild(old);
    engine::Scene* next = engine::Scene::create();
    next->addChild(Recorder::create("new"));
    journal.clear();
    engine.director().replaceScene(next);
    // replaceScene only takes note of the next scene; the old one stays untouched until a frame
    // runs.
    EXPECT_TRUE(journal.empty());
    engine.runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit old", "cleanup old", "enter new"}));
    EXPECT_EQ(engine.director().getRunningScene(), next);
}

TEST_F(NodeLifecycle, EndExitsTheSceneAndStopsTheFrames) {
    engine.scene()->addChild(Recorder::create("a"));
    journal.clear();
    engine.director().end();
    // Two frames are asked for, yet the total stays at 0: once end() has been called, no frame is
    // counted.
    engine.runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "cleanup a"}));
    EXPECT_TRUE(engine.director().isEnded());
    EXPECT_EQ(engine.director().getRunningScene(), nullptr);
    EXPECT_EQ(engine.director().getTotalFrames(), 0u);
}

}  // namespace

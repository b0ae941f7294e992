/*
 * Checks what one director frame does and in what order: queued functions, actions, updates,
 * timers, drawing, and finally draining the autorelease pool. The callbacks write to a shared
 * journal or bump counters, and the tests compare these after a chosen number of frames. The
 * fixture clears the journal first and runs a headless view of 320 by 200. Since every frame
 * drains the pool, a node outside the scene needs a reference of its own to survive one.
 */
#include "engine/scheduler/Director.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/CallFunc.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Director;
using engine::Node;

std::vector<std::string> journal;

class EndlessRecorder : public engine::Action {
public:
    void step(float) override { journal.push_back("action"); }
    // Never done, so the action is not dropped after its first step.
    bool isDone() const override { return false; }
};

class DrawRecorder : public Node {
public:
    static DrawRecorder* create() {
        auto* node = new DrawRecorder();
        node->autorelease();
        return node;
    }
    // The tag tells the nodes apart in the journal; update runs only after it has been scheduled.
    void update(float) override { journal.push_back("update " + std::to_string(getTag())); }
    void draw(engine::Renderer&, const engine::AffineTransform&) override { journal.push_back("draw"); }
};

class DirectorFrame : public ::testing::Test {
protected:
    DirectorFrame() { journal.clear(); }
    testsupport::HeadlessDirector engine{320, 200};
};

TEST_F(DirectorFrame, RunsQueueActionsUpdatesTimersThenDrawing) {
    DrawRecorder* late = DrawRecorder::create();
    late->setTag(2);
    DrawRecorder* early = DrawRecorder::create();
    early->setTag(-3);
    engine.scene()->addChild(late);
    engine.scene()->addChild(early);
    // The node added first gets the later priority, so the journal shows that updates follow
    // priority and not the order in the scene.
    late->scheduleUpdateWithPriority(2);
    early->scheduleUpdateWithPriority(-3);
    late->schedule([](float) { journal.push_back("timer"); }, "t");
    // runAction returns the action, which lets the reference from new be given up in the same
    // statement.
    late->runAction(new EndlessRecorder())->release();
    engine.director().getScheduler()->performFunctionInMainThread([] { journal.push_back("queue"); });
    engine.runFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"queue", "action", "update -3", "update 2", "timer", "draw", "draw"}));
}

TEST_F(DirectorFrame, WhatAStepAddsWaitsForTheNextFrameOnlyWithinItsOwnKind) {
    using Run = std::function<void()>;
    // Supplies a distinct address as target for each scheduled update. The ints sit on the heap,
    // so their addresses hold while the vector grows.
    std::vector<std::unique_ptr<int>> targets;
    Node* node = Node::create();
    engine.scene()->addChild(node);
    // Each kind arranges for a function to run once, in its own step of a frame.
    const std::function<void(Run)> queued = [this](Run run) {
        engine.director().getScheduler()->performFunctionInMainThread(std::move(run));
    };
    const std::function<void(Run)> action = [node](Run run) { node->runAction(engine::CallFunc::create(run)); };
    const std::function<void(Run)> update = [this, &targets](Run run) {
        targets.push_back(std::make_unique<int>());
        const int* target = targets.back().get();
        auto* scheduler = engine.director().getScheduler();
        scheduler->scheduleUpdate(target, 0, false, [scheduler, target, run](float) {
            // An update repeats every frame, so it removes itself to make the function run once.
            scheduler->unscheduleUpdate(target);
            run();
        });
    };
    // Numbers the timer keys. A second timer under the same key and node would replace the first
    // instead of joining it.
    int timers = 0;
    const std::function<void(Run)> timer = [node, &timers](Run run) {
        node->scheduleOnce([run](float) { run(); }, 0.0f, "once " + std::to_string(++timers));
    };
    const struct {
        const char* name;
        const std::function<void(Run)>& adder;
        const std::function<void(Run)>& added;
        // True when the added kind has its turn later in the frame than the kind that adds it,
        // such as an action added by a queued function.
        bool sameFrame;
    } cases[] = {
        {"queued by queued", queued, queued, false}, {"action by action", action, action, false},
        {"update by update", update, update, false}, {"timer by timer", timer, timer, false},
        {"action by queued", queued, action, true},  {"timer by update", update, timer, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        // The outer function runs in the adder's step and only then schedules the counting one.
        // Both capture by reference, which works because c and runs live through the two frames
        // below.
        c.adder([&] { c.added([&runs] { ++runs; }); });
        engine.runFrames(1);
        EXPECT_EQ(runs, c.sameFrame ? 1 : 0);
        engine.runFrames(1);
        // A function that had to wait has now run, and one that ran in the first frame has not run
        // again.
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(DirectorFrame, CountsFramesAndKeepsTheDelta) {
    EXPECT_EQ(engine.director().getDeltaTime(), 0.0f);
    engine.runFrames(3, 0.25f);
    EXPECT_EQ(engine.director().getTotalFrames(), 3u);
    // 0.25 is exact in binary, so plain equality works for the float.
    EXPECT_EQ(engine.director().getDeltaTime(), 0.25f);
    EXPECT_EQ(engine.renderer().counts().frames, 3u);
}

TEST_F(DirectorFrame, StoppedAnimationRunsNothingUntilStarted) {
    int updates = 0;
    engine.scene()->schedule([&](float) { ++updates; }, "t");
    engine.director().stopAnimation();
    // Frames asked for while stopped are neither counted nor made up for later: the one frame
    // after the restart gives a single update.
    engine.runFrames(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(engine.director().getTotalFrames(), 0u);
    engine.director().startAnimation();
    engine.runFrames(1);
    EXPECT_EQ(updates, 1);
}

TEST_F(DirectorFrame, DrainsTheAutoreleasePoolAfterEachFrame) {
    Node* loose = Node::create();
    // The pool holds the only reference to this node, so loose must not be used once the frame has
    // run.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(loose));
    engine.runFrames(1);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(DirectorFrame, PassesTheClearColourToTheRenderer) {
    engine.director().setClearColor(engine::Color4F(0, 0, 30 / 255.0f, 1));
    engine.runFrames(1);
    EXPECT_EQ(engine.renderer().lastClearColor(), engine::Color4F(0, 0, 30 / 255.0f, 1));
}

TEST_F(DirectorFrame, SizesComeFromTheView) {
    EXPECT_EQ(engine.director().getWinSize(), engine::Size(320, 200));
    EXPECT_EQ(engine.scene()->getContentSize(), engine::Size(320, 200));
    engine.director().setContentScaleFactor(1.0f);
    EXPECT_EQ(engine.view().getName(), "headless");
}

TEST_F(DirectorFrame, RemovingANodeWithCleanupStopsItsTimersAndUpdates) {
    int calls = 0;
    // Holds a reference of its own, so the node can still be queried after the scene lets go of
    // it.
    engine::RefPtr<Node> node(Node::create());
    engine.scene()->addChild(node.get());
    node->scheduleUpdate();
    node->schedule([&](float) { ++calls; }, "t");
    engine.runFrames(1);
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("t"));
    EXPECT_FALSE(engine.director().getScheduler()->hasUpdate(node.get()));
    engine.runFrames(1);
    // The one call comes from the frame before the removal.
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectorFrame, TimersOfANodeWaitUntilItRuns) {
    int calls = 0;
    Node* node = Node::create();
    // The node is outside the scene while two frames drain the pool, so it needs this reference
    // until addChild has taken one.
    node->retain();
    node->schedule([&](float) { ++calls; }, "kzDebugVar");
    engine.runFrames(2);
    EXPECT_EQ(calls, 0);
    engine.scene()->addChild(node);
    node->release();
    engine.runFrames(1);
    // The two frames spent waiting are not caught up: the timer runs once, in the first frame
    // after the node enters.
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectorFrame, NodeMayRemoveItselfFromItsOwnUpdate) {
    class SelfRemover : public Node {
    public:
        // The scene may hold the last reference, so the node can be gone when this call returns;
        // nothing in update touches it afterwards.
        void update(float) override { removeFromParent(); }
    };
    auto* node = new SelfRemover();
    engine.scene()->addChild(node);
    // From here on the scene's reference keeps the node alive, which makes the scheduleUpdate call
    // below valid.
    node->release();
    node->scheduleUpdate();
    engine.runFrames(2);
    EXPECT_EQ(engine.scene()->getChildrenCount(), 0u);
}

}  // namespace

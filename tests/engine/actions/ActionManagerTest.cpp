/*
 * Steps real actions on nodes of a headless scene and checks which of them are still running and
 * how far they moved their node. The fixture builds a director and one node in its scene; the
 * tests add actions, let whole frames pass and read positions and action counts. The expected
 * numbers rest on a default frame of 1/60 s, so a move of 60 units in one second covers one unit a
 * frame. Removal from the scene, cleanup, and changes made from inside a running action are the
 * main cases.
 */
#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using namespace engine;

// Puts the node back where it started when stopped, finished or not.
class RestoresOnStop : public ActionInterval {
public:
    static RestoresOnStop* create(float duration) {
        auto* action = new RestoresOnStop();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    // The start is read here and not in create, because only now is there a target whose position
    // can be kept.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_start = target->getPosition();
    }
    // Sets the position from the start and does not add to it, so a quarter of the way always
    // means x + 2.5.
    void update(float t) override { m_target->setPosition(m_start + Vec2(10 * t, 0)); }
    // Moves the node back while m_target is still the one given at the start, then lets the base
    // class end the action.
    void stop() override {
        m_target->setPosition(m_start);
        ActionInterval::stop();
    }

private:
    Vec2 m_start;
};

class ActionManaging : public ::testing::Test {
protected:
    // The fixture holds only a raw pointer, so a test that still uses the node after taking it out
    // of the scene must hold it in a RefPtr.
    ActionManaging() {
        node = Node::create();
        engine.scene()->addChild(node);
    }
    Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }
    testsupport::HeadlessDirector engine;
    Node* node = nullptr;
};

TEST_F(ActionManaging, StopByTagStopsTheFirstWithTheTag) {
    Action* first = node->runAction(tagged(MoveBy::create(1, Vec2(1, 0)), 104));
    Action* second = node->runAction(tagged(MoveBy::create(1, Vec2(0, 1)), 104));
    // The count goes from three to two when the first 104 is stopped, then back to three with
    // another 29468, and to one when both of those go.
    node->runAction(tagged(DelayTime::create(1), 29468));
    EXPECT_EQ(node->getActionByTag(104), first);
    node->stopActionByTag(104);
    EXPECT_EQ(node->getActionByTag(104), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->runAction(tagged(DelayTime::create(1), 29468));
    node->stopAllActionsByTag(29468);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(29468), nullptr);
    // A tag that no action carries must change nothing.
    node->stopActionByTag(12345);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManaging, ActionOnANodeOutsideTheSceneWaitsUntilItEnters) {
    RefPtr<Node> waiting(Node::create());
    waiting->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Half a second passes without a step; if the waiting time counted, the node would jump or end
    // beyond 30 once it is in the scene.
    engine.runFrames(30);
    EXPECT_EQ(waiting->getPositionX(), 0.0f);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 1u);
    engine.scene()->addChild(waiting.get());
    engine.runFrames(30);
    EXPECT_NEAR(waiting->getPositionX(), 30.0f, 1e-3f);
}

TEST_F(ActionManaging, RemovalWithoutCleanupPausesAndReentryResumes) {
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    engine.runFrames(15);
    // Without cleanup the action keeps its progress: 15 frames before, 15 outside that must not
    // count, and 15 after give 30 and not 45.
    node->removeFromParentAndCleanup(false);
    engine.runFrames(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);
    engine.scene()->addChild(node);
    engine.runFrames(15);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
}

TEST_F(ActionManaging, RemovalWithCleanupStopsTheActionsOfTheSubtree) {
    RefPtr<Node> keep(node);
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // The child reaches about 2.5 in 15 frames, so finding it at 0 later shows that stop() ran and
    // the action was not merely dropped.
    child->runAction(RestoresOnStop::create(1.0f));
    engine.runFrames(15);
    EXPECT_GT(child->getPositionX(), 0.0f);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getPositionX(), 0.0f);  // stopped early, still stopped properly
    // Back in the scene the node stays at 15, which shows that the move was ended by the cleanup
    // and not paused.
    engine.scene()->addChild(node);
    engine.runFrames(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3f);
}

TEST_F(ActionManaging, StopAllActionsLeavesTheChildrenRunning) {
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node->stopAllActions();
    engine.runFrames(30);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_NEAR(child->getPositionX(), 30.0f, 1e-3f);
}

TEST_F(ActionManaging, FadeOutThenRemoveSelfFreesTheNodeCleanly) {
    RefPtr<Node> watcher(node);
    node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
    node->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(1, 0))));
    // Lets go of the test's hold before the frames run, so that RemoveSelf works on a node nobody
    // here keeps, while its endless move is still running. The fade needs about six of the ten
    // frames.
    watcher.reset();
    engine.runFrames(10);
    EXPECT_EQ(engine.scene()->getChildrenCount(), 0u);
}

TEST_F(ActionManaging, ActionMayStopEverythingOnItsOwnNode) {
    int after = 0;
    // The first callback ends the sequence it is part of, so the second must not run. The move was
    // added after the sequence and is stopped before its first step, which keeps x at exactly 0.
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&after] { ++after; })));
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    engine.runFrames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(ActionManaging, ActionsAddedDuringAFrameStartStepsInTheNext) {
    // Whose actions the manager steps before, or after, those of the node that adds the move.
    Node* earlier = Node::create();
    Node* later = Node::create();
    engine.scene()->addChild(earlier);
    engine.scene()->addChild(later);
    // Endless delays keep all three nodes supplied with actions, so their stepping order stays put
    // through the loop.
    earlier->runAction(RepeatForever::create(DelayTime::create(1)));
    node->runAction(RepeatForever::create(DelayTime::create(1)));
    later->runAction(RepeatForever::create(DelayTime::create(1)));
    for (Node* moved : {node, earlier, later}) {
        Action* move = MoveBy::create(1.0f, Vec2(60, 0));
        // The callback adds the move in the middle of a frame. That frame must leave it at 0, even
        // on a node whose turn is still to come, and the next one moves it by 60 / 60 = 1.
        node->runAction(CallFunc::create([moved, move] { moved->runAction(move); }));
        engine.runFrames(1);
        EXPECT_EQ(moved->getPositionX(), 0.0f);
        engine.runFrames(1);
        EXPECT_NEAR(moved->getPositionX(), 1.0f, 1e-4f);
        moved->stopAction(move);
    }
}

TEST_F(ActionManaging, StepZeroShowsTheStartAndStepsAreDeterministic) {
    auto* move = MoveBy::create(2.0f, Vec2(100, 0));
    node->runAction(move);
    // Stepping by hand without running frames means that no other time is added: 0.5 of 2 s is a
    // quarter, so x is 25.
    move->step(0.0f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    move->step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    EXPECT_FLOAT_EQ(move->getElapsed(), 0.5f);
}

}  // namespace

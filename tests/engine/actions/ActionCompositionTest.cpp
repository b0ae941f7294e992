/*
 * Drives composed actions on a node in a headless scene and compares the node's state with what
 * the elapsed time should give. The tests attach actions with runAction, then advance time through
 * runFrames, with a frame count and an optional step in seconds, or call the action directly.
 * Position, opacity and the number of running actions serve as evidence. Most steps are 0.25, 0.5
 * or whole seconds, which floats hold exactly, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TargetedAction.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using namespace engine;

// Gives each test its own director and a node already in the scene. The director is a member, so
// it exists before the constructor body asks it for the scene.
class ActionComposition : public ::testing::Test {
protected:
    ActionComposition() {
        node = Node::create();
        engine.scene()->addChild(node);
    }
    testsupport::HeadlessDirector engine;
    Node* node = nullptr;
};

TEST_F(ActionComposition, SequenceRunsEachPartInItsTimeAndEndsOnItsDuration) {
    // Each part lasts two frames of 0.25 s. The count is read before each frame and again after
    // the fourth, so the sequence must be gone in the very frame that completes it.
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))));
    const Vec2 expected[] = {{50, 0}, {100, 0}, {100, 50}, {100, 100}};
    for (const Vec2& position : expected) {
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        engine.runFrames(1, 0.25f);
        EXPECT_EQ(node->getPosition(), position);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionComposition, SpawnRunsTogetherAndEndsWithItsLongestPart) {
    node->setOpacity(0);
    node->runAction(Spawn::create(MoveTo::create(1.0f, Vec2(60, 0)), FadeTo::create(0.5f, 200)));
    // Thirty frames of the default step make half a second: the move is halfway at 30 of 60, while
    // the shorter fade has finished and must hold 200. Frames 59 and 60 then pin the end to a
    // single frame.
    engine.runFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 200);
    engine.runFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    engine.runFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionComposition, InstantPartsRunOnceHoweverLargeTheStep) {
    std::vector<std::string> calls;
    auto call = [&](const char* name) { return CallFunc::create([&calls, name] { calls.push_back(name); }); };
    // Hidden first, so that being visible at the end proves the Show between the calls took
    // effect.
    node->setVisible(false);
    node->runAction(Sequence::create(call("start"), DelayTime::create(0.1f), call("middle"), Show::create(),
                                     DelayTime::create(0.1f), call("end")));
    node->runAction(Spawn::create(call("together"), DelayTime::create(0.3f)));
    // One step of 10 s passes the whole 0.2 s sequence and the 0.3 s spawn. The three further
    // frames would expose a call made twice. The expected order has the sequence, added first,
    // complete before the spawn's call.
    engine.runFrames(1, 10.0f);
    engine.runFrames(3, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "end", "together"}));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionComposition, RepeatStartsEachRunFromWhereTheLastEnded) {
    node->runAction(Repeat::create(MoveBy::create(1.0f, Vec2(10, 0)), 3));
    // 2.5 s are two full runs and half of the third: 10 + 10 + 5 = 25. Runs that restarted from
    // the origin would never get past 10.
    engine.runFrames(5, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    engine.runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionComposition, RepeatForeverCarriesTheOverflowIntoTheNextRun) {
    auto* forever = RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))));
    node->runAction(forever);
    forever->step(0.0f);
    // A whole run goes out and back, so it adds nothing. The 0.25 s left over is half of the
    // outward part, hence 5; without the carry the node would stand at 0.
    forever->step(2.25f);  // two whole runs and half of the first part
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    // Now 0.75 s into the run, halfway through the return: 10 - 5 is 5 again.
    engine.runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionComposition, JumpToEndLandsOnTheFinalState) {
    auto* sequence = Sequence::create(ScaleTo::create(1.0f, 2.0f), MoveTo::create(2.0f, Vec2(7, 8)));
    node->runAction(sequence);
    engine.runFrames(1, 0.1f);
    // Only 0.1 s of 3 s has passed, so the jump must finish the scaling and also carry out the
    // move that has not begun.
    sequence->jumpToEnd();
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(ActionComposition, SpeedScalesTime) {
    auto* speed = Speed::create(MoveBy::create(1.0f, Vec2(100, 0)), 2.0f);
    node->runAction(speed);
    engine.runFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    // The new speed applies to time still to come. 0.25 s at double speed gave 50; 0.5 s at half
    // speed adds 25, and the progress already made is kept.
    speed->setSpeed(0.5f);
    engine.runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75.0f);
}

TEST_F(ActionComposition, TargetedActionDrivesAnotherNode) {
    Node* other = Node::create();
    engine.scene()->addChild(other);
    node->runAction(Sequence::create(TargetedAction::create(other, MoveTo::create(1.0f, Vec2(40, 0))),
                                     MoveTo::create(1.0f, Vec2(0, 40))));
    engine.runFrames(1, 1.0f);
    EXPECT_EQ(other->getPosition(), Vec2(40, 0));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    engine.runFrames(1, 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 40));
}

TEST_F(ActionComposition, CopiesRunIndependently) {
    auto* original = Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)), DelayTime::create(1.0f));
    Node* other = Node::create();
    engine.scene()->addChild(other);
    node->runAction(original);
    other->runAction(original->clone());
    engine.runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 5.0f);
    // The clone is still halfway, so two actions move this node in the next frame: the clone adds
    // its remaining 5 and the reverse takes off 10, giving 5 + 5 - 10 = 0.
    other->runAction(original->reverse());
    engine.runFrames(1, 2.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.0f);
}

TEST_F(ActionComposition, ReversesUndoInTheOppositeOrder) {
    // Reversed, the delay comes first: the node stays put for one second and moves back in the
    // next.
    node->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)), DelayTime::create(1.0f))->reverse());
    engine.runFrames(1, 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    engine.runFrames(1, 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(-10, 0));
    node->runAction(Spawn::create(MoveBy::create(1.0f, Vec2(10, 0)), MoveBy::create(2.0f, Vec2(0, 10)))->reverse());
    engine.runFrames(2, 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(-20, -10));

    // MoveTo has no reverse, and a group holding such a part gives null as a whole instead of a
    // partial reverse.
    auto* withoutReverse = MoveTo::create(1.0f, Vec2());
    EXPECT_EQ(Sequence::create(DelayTime::create(1.0f), withoutReverse)->reverse(), nullptr);
    EXPECT_EQ(Spawn::create(DelayTime::create(1.0f), withoutReverse)->reverse(), nullptr);
}

TEST_F(ActionComposition, MissingPartsAndBadDurationsAreRefused) {
    // The factories answer bad input with null, so callers can test the result before running it.
    // The cast gives the bare nullptr the type of a part.
    EXPECT_EQ(Sequence::create(MoveBy::create(1.0f, Vec2()), static_cast<ActionInterval*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<ActionInterval*>{nullptr}), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(MoveBy::create(-1.0f, Vec2()), nullptr);
    EXPECT_EQ(DelayTime::create(std::numeric_limits<float>::infinity()), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
}

}  // namespace

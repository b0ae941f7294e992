/*
 * Checks how touches travel from the view through the dispatcher to listeners, mostly by comparing
 * a log of callbacks with the expected order. Listeners with negative fixed priority come first,
 * then those tied to scene nodes from the topmost down, then positive ones. A one-by-one listener
 * hears the rest of a touch only if it claimed the beginning, and may swallow it from those after
 * it; an all-at-once listener gets the touches as a group. The remaining tests cover removal, node
 * lifetime, coordinate conversion and repeated beginnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using namespace engine;

class TouchDispatch : public ::testing::Test {
protected:
    EventDispatcher& dispatcher() { return *engine.director().getEventDispatcher(); }

    // A one-by-one listener that logs under its name and claims when told to.
    EventListenerTouchOneByOne* oneByOne(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The return value is the claim: with false, the moves and the end of this touch don't
        // reach this listener.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            calls.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + " ended"); };
        return listener;
    }

    // Logs how many touches came in each call, which tells one grouped call from several single
    // ones. It sets no move callback, so moves leave no trace in the log.
    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this, name](const std::vector<Touch*>& touches, Event*) {
            calls.push_back(name + " began " + std::to_string(touches.size()));
        };
        listener->onTouchesEnded = [this, name](const std::vector<Touch*>& touches, Event*) {
            calls.push_back(name + " ended " + std::to_string(touches.size()));
        };
        return listener;
    }

    Node* nodeAt(Node* parent, int z) {
        Node* node = Node::create();
        // The parent keeps the node alive; the returned pointer is good only while something still
        // holds the node.
        parent->addChild(node, z);
        return node;
    }

    testsupport::HeadlessDirector engine;
    std::vector<std::string> calls;
};

TEST_F(TouchDispatch, FixedNegativeThenTopMostSceneNodesThenFixedPositive) {
    Node* back = nodeAt(engine.scene(), 0);
    Node* front = nodeAt(engine.scene(), 5);
    Node* frontChild = nodeAt(front, -1);  // drawn before its parent
    // The order of registration differs from the expected order of calls, so priorities and
    // drawing order alone must produce the result.
    dispatcher().addEventListenerWithFixedPriority(oneByOne("fixed+1", false, false), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("back", false, false), back);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("frontChild", false, false), frontChild);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("front", false, false), front);
    dispatcher().addEventListenerWithFixedPriority(oneByOne("fixed-1", false, false), -1);
    dispatcher().addEventListenerWithFixedPriority(oneByOne("fixed-5", false, false), -5);
    engine.tap(10, 10);
    // Scene nodes are called in reverse drawing order: back, frontChild and front are drawn in
    // that order, so front hears first. No listener claims, so the tap adds no ended lines.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed-5 began", "fixed-1 began", "front began", "frontChild began",
                                               "back began", "fixed+1 began"}));
}

TEST_F(TouchDispatch, SwallowingHidesTheTouchFromLaterListenersOnly) {
    Node* below = nodeAt(engine.scene(), 0);
    Node* layer = nodeAt(engine.scene(), 10);
    dispatcher().addEventListenerWithFixedPriority(allAtOnce("input"), -100000);
    dispatcher().addEventListenerWithFixedPriority(oneByOne("backend", false, false), -1);
    // Claims and swallows, so the node below hears nothing, though it would claim too. The two
    // listeners ahead of this one have already been served.
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("layer", true, true), layer);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("below", true, false), below);
    engine.touchBegin(1, 5, 5);
    engine.touchMove(1, 6, 6);
    engine.touchEnd(1, 6, 6);
    // The input listener hears the end although the layer swallowed the touch, because it comes
    // earlier. The backend listener claimed nothing, so it logs only the beginning.
    EXPECT_EQ(calls, (std::vector<std::string>{"input began 1", "backend began", "layer began", "layer moved",
                                               "input ended 1", "layer ended"}));
}

TEST_F(TouchDispatch, OnlyClaimedTouchesFollowToTheirListener) {
    auto* picky = EventListenerTouchOneByOne::create();
    std::vector<int> moved;
    // The claim is made per touch, so one listener can follow finger 2 and ignore finger 1 of the
    // same event.
    picky->onTouchBegan = [](Touch* touch, Event*) { return touch->getId() == 2; };
    picky->onTouchMoved = [&](Touch* touch, Event*) { moved.push_back(touch->getId()); };
    dispatcher().addEventListenerWithFixedPriority(picky, -1);
    engine.view().handleTouchesBegin({{1, {1, 1}, 0}, {2, {2, 2}, 0}});
    engine.view().handleTouchesMove({{1, {3, 3}, 0}, {2, {4, 4}, 0}});
    EXPECT_EQ(moved, (std::vector<int>{2}));
    // The view tracks both fingers whether or not a listener claimed them, and forgets them when
    // they end.
    EXPECT_EQ(engine.view().getAllTouches().size(), 2u);
    engine.view().handleTouchesEnd({{1, {3, 3}, 0}, {2, {4, 4}, 0}});
    EXPECT_TRUE(engine.view().getAllTouches().empty());
}

TEST_F(TouchDispatch, AllAtOnceListenersSeeEveryFingerTogether) {
    dispatcher().addEventListenerWithFixedPriority(allAtOnce("multi"), -100000);
    engine.view().handleTouchesBegin({{1, {1, 1}, 0}, {2, {2, 2}, 0}});
    engine.view().handleTouchesEnd({{1, {1, 1}, 0}, {2, {2, 2}, 0}});
    // Both fingers arrive in one call, so the log has one line with a count of 2, not two lines
    // with 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"multi began 2", "multi ended 2"}));
}

TEST_F(TouchDispatch, ListenersOfNodesOutsideTheRunningSceneAreSkipped) {
    // Held by a RefPtr because no parent keeps this node alive; it never joins the running scene.
    RefPtr<Node> loose(Node::create());
    Node* hidden = nodeAt(engine.scene(), 0);
    hidden->setVisible(false);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("loose", true, false), loose.get());
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("hidden", false, false), hidden);
    engine.tap(1, 1);
    // Being invisible doesn't silence a listener; only being outside the running scene does. A
    // listener that should ignore touches on a hidden node has to check for that itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden began"}));
}

TEST_F(TouchDispatch, RemovedListenersHearNothingMore) {
    Node* node = nodeAt(engine.scene(), 0);
    auto* first = oneByOne("first", false, false);
    dispatcher().addEventListenerWithFixedPriority(first, -2);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("remover began");
        // Removes a listener in the middle of the dispatch, before its turn, since scene listeners
        // come after negative priorities. It must be skipped in this same round.
        dispatcher().removeEventListenersForTarget(node);
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(remover, -1);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("node", false, false), node);
    engine.tap(1, 1);
    dispatcher().removeEventListener(first);
    engine.tap(1, 1);
    // The first tap gives the first two lines. By the second tap the other listeners are gone and
    // only the remover is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first began", "remover began", "remover began"}));
}

TEST_F(TouchDispatch, DestroyedNodesTakeTheirListenersAlong) {
    Node* node = nodeAt(engine.scene(), 0);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("node", true, false), node);
    // The listener claims this touch, so its end would be delivered if the node were still there.
    engine.touchBegin(1, 1, 1);
    node->removeFromParent();
    engine.runFrames(1);  // the node is gone now
    engine.touchEnd(1, 1, 1);
    engine.tap(1, 1);
    // Neither the end of the claimed touch nor the new tap may reach a listener whose node has
    // been destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"node began"}));
}

TEST_F(TouchDispatch, FixedPriorityZeroIsRefused) {
    auto* listener = oneByOne("zero", true, false);
    dispatcher().addEventListenerWithFixedPriority(listener, 0);
    // With a fixed priority of 0 the listener isn't added at all, so the caller can tell from
    // isRegistered.
    EXPECT_FALSE(listener->isRegistered());
}

TEST_F(TouchDispatch, LocationsReachListenersInDesignPoints) {
    engine.view().setFrameSize(1280, 960);  // twice the 640x480 design
    Vec2 location, inView, inNode;
    int source = -1;
    Node* node = nodeAt(engine.scene(), 0);
    node->setPosition(100, 100);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        location = touch->getLocation();
        inView = touch->getLocationInView();
        inNode = node->convertTouchToNodeSpace(*touch);
        source = touch->getSource();
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(listener, -1);
    engine.touchBegin(3, 400, 300, 1);
    // The frame is twice the design size, so (400, 300) is halved to (200, 150), while the view
    // location stays in frame units. The node sits at (100, 100), which leaves (100, 50) in its
    // own space.
    EXPECT_EQ(location, Vec2(200, 150));
    EXPECT_EQ(inView, Vec2(400, 300));
    EXPECT_EQ(inNode, Vec2(100, 50));
    EXPECT_EQ(source, 1);
}

TEST_F(TouchDispatch, AListenerAddedAgainHoldsNoClaimFromBeforeItsRemoval) {
    // One touch object stands for a later touch made at an ended one's address.
    RefPtr<EventListenerTouchOneByOne> listener = oneByOne("listener", true, false);
    dispatcher().addEventListenerWithFixedPriority(listener.get(), 1);
    Touch touch(1, Vec2(1, 1), 0);
    const auto send = [&](EventTouch::EventCode code) {
        // Goes straight to the dispatcher, past the view, so each event carries the very same
        // touch object.
        EventTouch event(code, {&touch});
        dispatcher().dispatchTouchEvent(event);
    };
    send(EventTouch::EventCode::Began);
    // Removed while it still has a claim on the touch; the removal must drop that claim too.
    dispatcher().removeEventListener(listener.get());
    send(EventTouch::EventCode::Ended);
    dispatcher().addEventListenerWithFixedPriority(listener.get(), 1);
    send(EventTouch::EventCode::Moved);
    send(EventTouch::EventCode::Ended);
    // If the claim were remembered by the touch's address, the later move and end would be logged
    // here as well.
    EXPECT_EQ(calls, std::vector<std::string>{"listener began"});
}

TEST_F(TouchDispatch, TouchThatBeginsTwiceIsReported) {
    engine.touchBegin(1, 1, 1);
    engine.touchBegin(1, 2, 2);
    ASSERT_EQ(engine.view().getAllTouches().size(), 1u);
    // The second beginning for the same id neither adds a touch nor moves the first, which stays
    // at (1, 1).
    EXPECT_EQ(engine.view().getAllTouches()[0]->getLocation(), Vec2(1, 1));
}

}  // namespace

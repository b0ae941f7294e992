/*
 * Checks what the timed and instant actions do to a node's position, scale, rotation, opacity,
 * colour, visibility and percentage. A table drives most timed actions through the same two
 * half-second frames and compares the value halfway and at the end. The remaining tests cover what
 * a table cannot show: actions sharing a node, the moment the start value is read, and nodes that
 * lack the needed property.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressDisplay.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/ToggleVisibility.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// A node that also has a percentage, as the progress actions require.
class Bar : public Node, public ProgressDisplay {
public:
    static Bar* create() {
        auto* bar = new Bar();
        bar->autorelease();
        return bar;
    }
    float getPercentage() const override { return m_percentage; }
    void setPercentage(float percentage) override { m_percentage = percentage; }

private:
    // Starts away from 0, so the cases can tell a start read from the node from a given one:
    // progress to 100 is at 70 halfway, while 100 to 0 ignores the 40 and is at 50.
    float m_percentage = 40.0f;
};

class IntervalActions : public ::testing::Test {
protected:
    testsupport::HeadlessDirector engine;
};

TEST_F(IntervalActions, HalfwayAndEndValues) {
    // One action with its start state and the value to watch. The action is built by a function so
    // that it is made only when its case runs. Some expected values show rounding and limits:
    // fading 0 to 79 gives 39 halfway, as 39.5 is cut down, and tinting red 200 by 100 stops at
    // 255. Rotating from 350 to 10 goes up through 360 to 370 and is not wrapped back.
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        std::function<float(Node*)> read;
        float halfway, end;
    } cases[] = {
        {"move to", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveTo::create(1, Vec2(30, 0)); },
         [](Node* n) { return n->getPositionX(); }, 20, 30},
        {"move by", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveBy::create(1, Vec2(30, 0)); },
         [](Node* n) { return n->getPositionX(); }, 25, 40},
        {"scale to", [](Node* n) { n->setScale(2); }, [] { return ScaleTo::create(1, 1); },
         [](Node* n) { return n->getScaleY(); }, 1.5f, 1},
        {"scale by", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 3, 1); },
         [](Node* n) { return n->getScaleX(); }, 4, 6},
        {"rotate to the short way", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         [](Node* n) { return n->getRotation(); }, 360, 370},
        {"rotate by", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, -70); },
         [](Node* n) { return n->getRotation(); }, -25, -60},
        {"fade to", [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(1, 79); },
         [](Node* n) { return float(n->getOpacity()); }, 39, 79},
        {"fade in", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1); },
         [](Node* n) { return float(n->getOpacity()); }, 155, 255},
        {"fade out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(1); },
         [](Node* n) { return float(n->getOpacity()); }, 100, 0},
        {"fade clamps overshoot", [](Node* n) { n->setOpacity(200); },
         [] { return EaseAction::create(FadeTo::create(1, 255), EaseKind::BackOut); },
         [](Node* n) { return float(n->getOpacity()); }, 255, 255},
        {"tint to", [](Node* n) { n->setColor(Color3B(0, 100, 255)); },
         [] { return TintTo::create(1, Color3B(100, 100, 55)); }, [](Node* n) { return float(n->getColor().b); },
         155, 55},
        {"tint by clamps", [](Node* n) { n->setColor(Color3B(200, 0, 0)); },
         [] { return TintBy::create(1, 100, 0, 0); }, [](Node* n) { return float(n->getColor().r); }, 250, 255},
        {"progress to", [](Node*) {}, [] { return ProgressTo::create(1, 100); },
         [](Node* n) { return static_cast<Bar*>(n)->getPercentage(); }, 70, 100},
        {"progress from to", [](Node*) {}, [] { return ProgressFromTo::create(1, 100, 0); },
         [](Node* n) { return static_cast<Bar*>(n)->getPercentage(); }, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a Bar, because the progress cases cast the node to one when reading; the
        // other cases use it as a plain node.
        Bar* node = Bar::create();
        engine.scene()->addChild(node);
        // The start state has to be in place before runAction, since the actions take their start
        // values from the node.
        c.prepare(node);
        node->runAction(c.make());
        // Two steps of 0.5 s fill the duration of one second exactly, so the action must be
        // finished and gone after the second.
        engine.runFrames(1, 0.5f);
        EXPECT_NEAR(c.read(node), c.halfway, 1e-3f);
        engine.runFrames(1, 0.5f);
        EXPECT_NEAR(c.read(node), c.end, 1e-3f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(IntervalActions, MovesByAddToOtherMovesAndMovesToEndOnTheirPoint) {
    Node* node = Node::create();
    engine.scene()->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 20)));
    engine.runFrames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 10));
    // A push from outside must survive: the node goes from (5, 10) to (105, 10), and the remaining
    // halves of both moves bring it to (110, 20).
    node->setPosition(node->getPosition() + Vec2(100, 0));
    engine.runFrames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 20));

    node->runAction(MoveTo::create(1, Vec2(0, 0)));
    engine.runFrames(1, 0.5f);
    // Unlike the moves above, a move to a point discards this change and still ends on its target.
    node->setPosition(Vec2(-40, 7));
    engine.runFrames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(IntervalActions, FadeReadsTheStartOpacityWhenItStarts) {
    Node* node = Node::create();
    engine.scene()->addChild(node);
    node->setOpacity(255);
    auto* fade = FadeTo::create(1, 0);
    node->setOpacity(100);
    // The opacity is 255 at creation and 100 at the start. Halfway to 0 is therefore 50; using
    // either 255 would give 127.
    node->runAction(fade);
    node->setOpacity(255);  // a change after the start does not move the start
    engine.runFrames(1, 0.5f);
    EXPECT_EQ(node->getOpacity(), 50);
}

TEST_F(IntervalActions, InstantActionsAct) {
    Node* node = Node::create();
    engine.scene()->addChild(node);
    node->runAction(Hide::create());
    engine.runFrames(1);
    EXPECT_FALSE(node->isVisible());
    node->runAction(ToggleVisibility::create());
    // Both instant actions are queued for the same frame and must both take effect in it.
    node->runAction(Place::create(Vec2(3, 4)));
    engine.runFrames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    // The reverse of showing is hiding, so the visible node disappears again.
    node->runAction(Show::create()->reverse());
    engine.runFrames(1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(IntervalActions, ProgressOnANodeWithoutAPercentageIsReported) {
    testsupport::LogCapture capture;
    Node* node = Node::create();
    engine.scene()->addChild(node);
    node->runAction(ProgressTo::create(1, 50));
    // The frames go past the one-second duration, so the action runs its full course on a node
    // that has no percentage to set.
    engine.runFrames(2, 1.0f);
    EXPECT_TRUE(capture.contains("Error: progress action on a node without a percentage"));
}

}  // namespace

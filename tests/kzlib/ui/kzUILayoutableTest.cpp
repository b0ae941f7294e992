/*
 * Checks how a node is scaled and placed by named layouts relative to the safe area, and how it
 * changes between them by rotation, tween or interpolation. Most tests create a node, add it to
 * the scene and give it a layout, which is applied at once because the node is already running.
 * Positions and sizes in a layout are fractions of the safe area unless flags choose another unit,
 * and -1 means that a size is not given. The expected boxes follow from a safe area with origin
 * (150, 40), size 1000 x 500 and centre (650, 290). The last tests cover the layout object and the
 * row helpers on their own.
 */
#include "kzlib/ui/kzUILayoutable.h"

#include <gtest/gtest.h>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "kzlib/ui/kzUILayoutHelpers.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::AddBox;

// A layoutable node of a given size, anchored at its bottom-left like every plain node.
kzUILayoutableNode* MakeNode(float width, float height) {
    // The node is not in a scene yet, so a layout added now would be stored but not applied.
    kzUILayoutableNode* node = kzUILayoutableNode::create("node");
    node->setContentSize(engine::Size(width, height));
    return node;
}

// With the defaults there is no maximum size, no flag and full opacity.
kzUILayout* Layout(const std::string& name, engine::Vec2 pos, engine::Vec2 piv, engine::Size ideal,
                   engine::Size max = engine::Size(-1, -1), int flags = 0, std::uint8_t alpha = 255) {
    return kzUILayout::create(name, pos, piv, ideal, max, flags, alpha);
}

// Landscape 1000 x 500 safe area inside a 1200 x 600 frame, off-centre.
class kzUILayoutableTest : public ::testing::Test {
protected:
    // The margins differ on each side, 150 and 50 in x, 40 and 60 in y, so a result measured from
    // the frame cannot pass by chance.
    kztest::kzUITestScreen screen{1200, 600, engine::Rect(150, 40, 1000, 500)};

    // The node enters the scene before it gets the layout, so AddLayout applies it straight away
    // and the caller can read the final box. The same layout serves both orientations.
    kzUILayoutableNode* Placed(float width, float height, kzUILayout* layout) {
        kzUILayoutableNode* node = MakeNode(width, height);
        screen.scene()->addChild(node);
        node->AddLayout(layout, ORIENTATION_BOTH);
        return node;
    }

    // The node's box in the scene.
    static engine::Rect Box(const engine::Node* node) { return node->getBoundingBox(); }
};

TEST_F(kzUILayoutableTest, IdealWidthKeepsTheProportionsAndMaxHeightBoundsThem) {
    struct Case {
        engine::Size ideal;
        engine::Size max;
        engine::Size pixels;
    };
    // The node is 200 x 100. An ideal width of 0.5 gives 500 x 250; a maximum height of 0.4 allows
    // only 200, so the width shrinks with it to 400. In the last case both ideal sizes are given,
    // 200 x 100, and the smaller maximum has no effect.
    const Case cases[] = {
        {engine::Size(0.5f, -1), engine::Size(-1, -1), engine::Size(500, 250)},
        {engine::Size(0.5f, -1), engine::Size(-1, 0.4f), engine::Size(400, 200)},
        {engine::Size(-1, 0.5f), engine::Size(-1, -1), engine::Size(500, 250)},
        {engine::Size(-1, 0.5f), engine::Size(0.3f, -1), engine::Size(300, 150)},
        {engine::Size(0.2f, 0.2f), engine::Size(0.1f, 0.1f), engine::Size(200, 100)},
    };
    for (const Case& c : cases) {
        kzUILayoutableNode* node = Placed(200, 100, Layout("a", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f),
                                                           c.ideal, c.max));
        const engine::Rect box = Box(node);
        EXPECT_NEAR(box.size.width, c.pixels.width, 1e-3f) << c.ideal.width << "," << c.max.height;
        EXPECT_NEAR(box.size.height, c.pixels.height, 1e-3f) << c.ideal.width << "," << c.max.height;
        EXPECT_NEAR(box.getMidX(), 650, 1e-3f) << "centre of the safe area, not the frame";
        EXPECT_NEAR(box.getMidY(), 290, 1e-3f);
    }
}

// A maximum only limits an ideal size. Alone it is logged and the scale stays as it was.
TEST_F(kzUILayoutableTest, AMaximumWithoutAnIdealSizeIsReported) {
    testsupport::LogCapture log;
    kzUILayoutableNode* node = Placed(100, 50, Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0),
                                                      engine::Size(-1, -1), engine::Size(0.1f, -1)));
    EXPECT_TRUE(log.contains("Error: can't have max without ideal, no sense"));
    EXPECT_EQ(node->getScaleX(), 1.0f);
}

TEST_F(kzUILayoutableTest, NoIdealSizeKeepsTheScaleAndOnlyMoves) {
    kzUILayoutableNode* node = MakeNode(100, 40);
    screen.scene()->addChild(node);
    // Set before the layout, so the box is 200 x 80 and its corner, not its centre, lands on the
    // safe area's origin.
    node->setScale(2.0f);
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)), ORIENTATION_BOTH);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(Box(node), engine::Rect(150, 40, 200, 80));
}

TEST_F(kzUILayoutableTest, PivotAndPositionFlagsPlaceTheBox) {
    // Node 100 x 50 at scale 1 (no ideal size); safe area origin (150, 40), size 1000 x 500.
    struct Case {
        const char* what;
        engine::Vec2 pos;
        engine::Vec2 piv;
        // Each flag changes the unit or the edge for one axis; the other axis goes on using
        // fractions of the safe area.
        int flags;
        engine::Vec2 boxOrigin;
    };
    // Pixels from the right or top count from the last column or row: x 0 gives 150 + 1000 - 1 =
    // 1149, and y 9 gives 540 - 1 - 9 = 530, less the node's height of 50 for the top pivot, 480.
    // Node heights from the top count from the edge itself, with negative values going down: 540 -
    // 50 - 50 = 440. The last two swap the axes of the safe area: x 0.5 * 500 + 150 = 400 and y
    // 0.25 * 1000 + 40 = 290.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 0, {600, 265}},
        {"bottom-left pivot", {0, 0}, {0, 0}, 0, {150, 40}},
        {"top-right pivot at top-right", {1, 1}, {1, 1}, 0, {1050, 490}},
        {"pixels from the left", {10, 0}, {0, 0}, 0x020, {160, 40}},
        {"pixels from the right, x 0: last column", {0, 0}, {0, 0}, 0x040, {1149, 40}},
        {"left wins over right", {10, 0}, {0, 0}, 0x020 | 0x040, {160, 40}},
        {"pixels from the top", {0, 9}, {0, 1}, 0x080, {150, 480}},
        {"pixels from the bottom", {0, 30}, {0, 0}, 0x100, {150, 70}},
        {"node heights from the top, 0: top edge", {0, 0}, {0, 1}, 0x004, {150, 490}},
        {"one node height down from the top", {0, -1}, {0, 1}, 0x004, {150, 440}},
        {"node heights from the bottom", {0, 2}, {0, 0}, 0x008, {150, 140}},
        {"node widths", {3, 0}, {0, 0}, 0x010, {450, 40}},
        {"x in safe heights", {0.5f, 0}, {0, 0}, 0x001, {400, 40}},
        {"y in safe widths", {0, 0.25f}, {0, 0}, 0x002, {150, 290}},
    };
    for (const Case& c : cases) {
        kzUILayoutableNode* node = Placed(100, 50, Layout("a", c.pos, c.piv, engine::Size(-1, -1),
                                                          engine::Size(-1, -1), c.flags));
        EXPECT_NEAR(Box(node).origin.x, c.boxOrigin.x, 1e-3f) << c.what;
        EXPECT_NEAR(Box(node).origin.y, c.boxOrigin.y, 1e-3f) << c.what;
    }
}

TEST_F(kzUILayoutableTest, KeepFlagsLeaveTheirAxisAlone) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    // A position that no layout here would give, so an axis left alone can be recognised.
    node->setPosition(7, 9);
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1), engine::Size(-1, -1),
                           0x200),
                    ORIENTATION_BOTH);
    EXPECT_EQ(node->getPosition(), engine::Vec2(7, 40));
    // The second layout has the same name, so it replaces the current one and is applied at once.
    // Now y is the axis kept, at the 40 from the first layout, and x moves to 150.
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1), engine::Size(-1, -1),
                           0x400),
                    ORIENTATION_BOTH);
    EXPECT_EQ(node->getPosition(), engine::Vec2(150, 40));
}

// A node's position is that of its anchor, so it differs in each round, while the box must stay
// centred on (650, 290). The scale of 2 from the ideal width makes an anchor offset that ignores
// scaling show up.
TEST_F(kzUILayoutableTest, TheBoxCentreLandsOnTheTargetWhateverTheAnchor) {
    for (const engine::Vec2 anchor : {engine::Vec2(0, 0), engine::Vec2(0.5f, 0.5f), engine::Vec2(1, 0.25f)}) {
        kzUILayoutableNode* node = MakeNode(100, 50);
        node->setAnchorPoint(anchor);
        screen.scene()->addChild(node);
        node->AddLayout(Layout("a", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f), engine::Size(0.2f, -1)),
                        ORIENTATION_BOTH);
        EXPECT_NEAR(Box(node).getMidX(), 650, 1e-3f) << anchor.x;
        EXPECT_NEAR(Box(node).getMidY(), 290, 1e-3f) << anchor.x;
        // The computed box must agree with the one the node really has.
        EXPECT_NEAR(node->ComputeLayoutedBBox().getMidX(), 650, 1e-3f) << anchor.x;
    }
}

// A size of 0 is a given size, unlike -1, so the scale becomes 0. The box then has no extent, and
// the position is the target point itself.
TEST_F(kzUILayoutableTest, ZeroIdealSizeIsReportedAndPlacesThePointOnly) {
    testsupport::LogCapture log;
    kzUILayoutableNode* node = Placed(100, 50, Layout("a", engine::Vec2(0.5f, 0.5f), engine::Vec2(0, 0),
                                                      engine::Size(0, 0)));
    EXPECT_TRUE(log.contains("Error: should not happen, we now support layouts without scale"));
    EXPECT_EQ(node->getPosition(), engine::Vec2(650, 290));
    EXPECT_EQ(node->getScaleX(), 0.0f);
}

// An ideal width needs the node's own width to divide by, and here that is 0. The layout is
// reported and the scale of 1 survives on both axes.
TEST_F(kzUILayoutableTest, ANodeWithoutSizeIsReportedAndKeepsItsScale) {
    testsupport::LogCapture log;
    kzUILayoutableNode* node = Placed(0, 0, Layout("a", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f),
                                                   engine::Size(0.5f, -1)));
    EXPECT_TRUE(log.contains("Error: couldn't init node properly"));
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(kzUILayoutableTest, LayoutsAreStoredByNameAndTheCurrentOneStays) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    kzUILayout* unnamed = Layout("", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1));
    node->AddLayout(unnamed, ORIENTATION_BOTH);
    // An empty name is stored under "-", in the landscape and the portrait map alike.
    EXPECT_EQ(node->layoutsH.at("-").get(), unnamed);
    EXPECT_EQ(node->layoutsV.at("-").get(), unnamed);

    kzUILayout* a = Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1));
    // Also clears the current layouts: after it only landscape ones are added, and layoutV is null
    // at the end.
    node->RemoveLayouts();
    node->AddLayout(a, ORIENTATION_LANDSCAPE);
    kzUILayout* b = Layout("b", engine::Vec2(0.5f, 0.5f), engine::Vec2(0, 0), engine::Size(-1, -1));
    node->AddLayout(b, ORIENTATION_LANDSCAPE);
    EXPECT_EQ(node->layoutH.get(), a) << "another name does not take over";
    // A clone, so that the changes below do not alter the layout the node is using.
    kzUILayout* a2 = a->Clone();
    a2->Pos = engine::Vec2(1, 1);
    a2->Piv = engine::Vec2(1, 1);
    node->AddLayout(a2, ORIENTATION_LANDSCAPE);
    EXPECT_EQ(node->layoutH.get(), a2) << "the same name replaces the current one";
    EXPECT_EQ(node->getPosition(), engine::Vec2(1050, 490));
    EXPECT_EQ(node->layoutV.get(), nullptr);
}

// The error is only a warning: both orientations still get the shared object. A later change to it
// would therefore act on both.
TEST_F(kzUILayoutableTest, IdenticalLayoutsForBothOrientationsAreReported) {
    testsupport::LogCapture log;
    kzUILayoutableNode* node = MakeNode(10, 10);
    screen.scene()->addChild(node);
    kzUILayout* layout = Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1));
    node->AddLayouts(layout, layout);
    EXPECT_TRUE(log.contains("Error: both layouts are identical, did you forget a ->Clone?"));
    EXPECT_EQ(node->layoutH.get(), node->layoutV.get());
}

TEST_F(kzUILayoutableTest, NothingIsAppliedUntilTheNodeRuns) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)), ORIENTATION_BOTH);
    // Reports by its result that nothing was applied, and the position stays at zero until the
    // node enters the scene.
    EXPECT_FALSE(node->_ApplyLayout());
    EXPECT_EQ(node->getPosition(), engine::Vec2());
    screen.scene()->addChild(node);
    EXPECT_EQ(node->getPosition(), engine::Vec2(150, 40)) << "applied on entering the scene";
}

TEST_F(kzUILayoutableTest, RotationSwitchesToThePortraitLayoutAndBack) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    node->AddLayouts(Layout("onscreen", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)),
                     Layout("onscreen", engine::Vec2(1, 1), engine::Vec2(1, 1), engine::Size(-1, -1)));
    EXPECT_EQ(Box(node).origin, engine::Vec2(150, 40));
    // Higher than wide, so the portrait layout takes over. The safe area's top-right corner is
    // (580, 1100); less the node's 100 x 50 the box starts at (480, 1050).
    screen.SetScreen(600, 1200, engine::Rect(20, 100, 560, 1000));
    EXPECT_EQ(screen.graphics().orientation, kzGraphics::PORTRAIT);
    EXPECT_EQ(Box(node).origin, engine::Vec2(480, 1050));
    screen.SetScreen(1200, 600, engine::Rect(150, 40, 1000, 500));
    EXPECT_EQ(Box(node).origin, engine::Vec2(150, 40));
}

TEST_F(kzUILayoutableTest, AResolutionChangeStopsRunningActionsAndReapplies) {
    kzUILayoutableNode* node = Placed(100, 50, Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0),
                                                      engine::Size(-1, -1)));
    // This action never ends by itself, so a count of zero later can only mean that it was
    // stopped.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f))));
    screen.RunFrames(5);
    // Shows that the action really was changing the node before the screen changed.
    EXPECT_NE(node->getScaleX(), 1.0f);
    screen.SetScreen(1200, 600, engine::Rect(0, 0, 1200, 600));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
    // With the flag off the node keeps its position, although the safe area has moved back to
    // (150, 40).
    node->relayoutOnResolutionChange = false;
    screen.SetScreen(1200, 600, engine::Rect(150, 40, 1000, 500));
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
}

// The layouts differ in y, from 40 up to 540, and in alpha, from 255 down to 0, so position and
// opacity can both be followed.
TEST_F(kzUILayoutableTest, TweenMovesToTheNamedLayoutAndASecondTweenStopsTheFirst) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    node->AddLayout(Layout("onscreen", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)),
                    ORIENTATION_BOTH);
    node->AddLayout(Layout("offscreen", engine::Vec2(0, 1), engine::Vec2(0, 0), engine::Size(-1, -1),
                           engine::Size(-1, -1), 0, 0),
                    ORIENTATION_BOTH);
    node->Tween("offscreen", 1.0f, TWEEN_NONE);
    // Thirty frames are half of the one-second tween, so without easing the node is at 40 + 250 =
    // 290.
    screen.RunFrames(30);
    const engine::Vec2 halfway = node->getPosition();
    EXPECT_NEAR(halfway.y, 40 + 250, 1.0f);
    EXPECT_NE(node->getOpacity(), 255);

    node->Tween("onscreen", 1.0f, TWEEN_NONE);
    // A first tween left running would go on pulling the node towards "offscreen" and fight with
    // the second.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the first tween stopped";
    EXPECT_NE(node->getActionByTag(kzUILayoutable::TWEEN_TAG), nullptr);
    screen.RunFrames(60);
    EXPECT_EQ(node->getPosition(), engine::Vec2(150, 40));
    EXPECT_EQ(node->getOpacity(), 255);
    // The tween also makes its target the current layout, which is the one a later relayout would
    // use.
    EXPECT_EQ(node->_GetCurrentLayout()->Name, "onscreen");
}

TEST_F(kzUILayoutableTest, TweenParamsShowHideAndRemove) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)), ORIENTATION_BOTH);
    node->setVisible(false);
    // The node is hidden beforehand, and one frame is enough to show it, long before the tween
    // ends.
    node->Tween("a", 0.1f, TWEEN_QUAD_OUT, 0, kzUILayoutable::TWEEN_PARAM_SHOW_FIRST);
    screen.RunFrames(1);
    EXPECT_TRUE(node->isVisible());
    // The fourth argument is a delay: 0.1 s of waiting and 0.1 s of tween are about 12 frames, so
    // 20 are enough to reach the hiding at the end.
    node->Tween("a", 0.1f, TWEEN_QUAD_OUT, 0.1f, kzUILayoutable::TWEEN_PARAM_HIDE_AT_END);
    screen.RunFrames(20);
    EXPECT_FALSE(node->isVisible());
    // Removal takes away the parent's reference. Without this extra one the node could be gone
    // before getParent is called; the release below balances it.
    node->retain();
    node->Tween("a", 0.1f, TWEEN_QUAD_OUT, 0, kzUILayoutable::TWEEN_PARAM_REMOVE_AT_END);
    screen.RunFrames(10);
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

TEST_F(kzUILayoutableTest, TweenWithoutSuchALayoutDoesNothingAndSaysSo) {
    kzUILayoutableNode* node = Placed(100, 50, Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0),
                                                      engine::Size(-1, -1)));
    testsupport::LogCapture log;
    // An unknown name gives an empty action with the usual tag and no duration, not null, so a
    // caller can run it or put it in a sequence without a check. The reference keeps it alive
    // here, as it is never run.
    engine::RefPtr<engine::ActionInterval> action(node->TweenAction("missing", 1.0f, TWEEN_NONE, 0));
    ASSERT_NE(action.get(), nullptr);
    EXPECT_EQ(action->getTag(), kzUILayoutable::TWEEN_TAG);
    EXPECT_EQ(action->getDuration(), 0.0f);
    EXPECT_TRUE(log.contains("Error: No layout for tween missing"));
    node->Tween("missing", 1.0f, TWEEN_NONE);
    screen.RunFrames(2);
    EXPECT_EQ(node->getPosition(), engine::Vec2(150, 40));
}

TEST_F(kzUILayoutableTest, InterpolatedLayoutLiesBetweenTwoLayouts) {
    kzUILayoutableNode* node = MakeNode(100, 50);
    screen.scene()->addChild(node);
    node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)), ORIENTATION_BOTH);
    node->AddLayout(Layout("b", engine::Vec2(1, 0), engine::Vec2(0, 0), engine::Size(-1, -1), engine::Size(-1, -1), 0,
                           0),
                    ORIENTATION_BOTH);
    // Halfway between x 150 and 1150 is 650. The alpha, halfway between 255 and 0, is 127.5 and is
    // cut to 127.
    node->ApplyInterpolatedLayout(0.5f, "a", "b");
    EXPECT_EQ(node->getPosition(), engine::Vec2(650, 40));
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(kzUILayoutableTest, AVerticalStackPlacesChildrenByTheirTopCentreOrBottom) {
    kzUILayoutableNode* node = MakeNode(0, 0);
    screen.scene()->addChild(node);
    engine::Node* a = AddBox(node, 10, 100);
    engine::Node* b = AddBox(node, 10, 25);
    // The stack uses the scaled height, so b counts as 50 and not 25.
    b->setScaleY(2.0f);
    // The stack is 100 + 10 + 50 = 160 high and centred on 0, so it runs from 80 down to -80. The
    // centre of a is 80 - 50 = 30, that of b is -80 + 25 = -55.
    node->AlignVertically(10, UIPOS_CENTER, UIPOS_CENTER);
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 30));
    EXPECT_EQ(b->getPosition(), engine::Vec2(0, -55));
    // Now the top of the stack is at 0 and each position is a child's top: b begins 100 + 10 below
    // a.
    node->AlignVertically(10, UIPOS_START, UIPOS_START);
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(b->getPosition(), engine::Vec2(0, -110));
    // Here the bottom of the stack is at 0 and each position is a child's bottom, so b is at 0 and
    // a is at 50 + 10 = 60.
    node->AlignVertically(10, UIPOS_END, UIPOS_END);
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 60));
    EXPECT_EQ(b->getPosition(), engine::Vec2(0, 0));
    // The value 7 is none of the positions used above; the call still returns, with a at 0.
    node->AlignVertically(10, UIPOS_CENTER, static_cast<kzUIPosition>(7));
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));
}

TEST_F(kzUILayoutableTest, AHorizontalRowIsCentredOnZero) {
    kzUILayoutableNode* node = MakeNode(0, 0);
    screen.scene()->addChild(node);
    engine::Node* a = AddBox(node, 100, 10);
    engine::Node* b = AddBox(node, 50, 10);
    // The row sets only x, so this height must survive.
    b->setPositionY(33);
    // The row is 160 wide and starts at -80: the centre of a is -80 + 50 = -30, that of b is -80 +
    // 100 + 10 + 25 = 55.
    node->AlignHorizontally(10);
    EXPECT_EQ(a->getPosition(), engine::Vec2(-30, 0));
    EXPECT_EQ(b->getPosition(), engine::Vec2(55, 33));
}

TEST_F(kzUILayoutableTest, UnderAParentAtScaleOneTheNodeLandsExactlyButNotUnderAScaledOne) {
    // The measurement is in world space: the parent's offset enters the box centre and is taken
    // off again, but the parent's scale enters the measured size and is not.
    struct Case {
        float parentScale;
        float worldBoxX;
    };
    // In both cases the node's own x comes out as 50. The parent at x 100 turns that into 100 + 50
    // = 150 at scale 1 and 100 + 2 * 50 = 200 at scale 2.
    for (const Case c : {Case{1.0f, 150.0f}, Case{2.0f, 200.0f}}) {
        engine::Node* parent = AddBox(screen.scene(), 0, 0);
        parent->setPosition(100, 0);
        parent->setScale(c.parentScale);
        kzUILayoutableNode* node = MakeNode(100, 50);
        parent->addChild(node);
        node->AddLayout(Layout("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1)), ORIENTATION_BOTH);
        EXPECT_NEAR(node->convertToWorldSpace(engine::Vec2()).x, c.worldBoxX, 1e-3f) << c.parentScale;
    }
}

// A clone takes over every value checked here and only the name can be replaced. The centred pivot
// is measured from the middle of the box, so 0.5 is taken off each axis: (0.25, 1) becomes (-0.25,
// 0.5).
TEST(kzUILayoutTest, CloneCentredPivotAndInvert) {
    testsupport::HeadlessDirector headless;
    kzUILayout* a = kzUILayout::create("a", engine::Vec2(1, 2), engine::Vec2(0.25f, 1), engine::Size(0.1f, 0.2f),
                                       engine::Size(0.3f, 0.4f), 0x404, 7);
    kzUILayout* b = a->Clone("b");
    EXPECT_EQ(b->Name, "b");
    EXPECT_EQ(a->Clone()->Name, "a");
    EXPECT_EQ(b->Pos, a->Pos);
    EXPECT_EQ(b->PosType, 0x404);
    EXPECT_EQ(b->Alpha, 7);
    EXPECT_EQ(a->CenteredPivot(), engine::Vec2(-0.25f, 0.5f));
    // Swaps width and height in both the ideal and the maximum size.
    b->InvertSizesXY();
    EXPECT_EQ(b->IdealSize, engine::Size(0.2f, 0.1f));
    EXPECT_EQ(b->MaxSize, engine::Size(0.4f, 0.3f));
}

// The spacing is a fraction of an item's width, and there is a gap at both ends too: four items
// and five gaps of 0.5 make 6.5 widths, so 650 / 6.5 = 100. Positions are item centres: the first
// is at 50 + 50 = 100, and the last is three steps of 150 further, at 550. The second argument, 0
// or 99, does not affect these results.
TEST(kzUILayoutHelpersTest, RowsOfEqualItems) {
    EXPECT_FLOAT_EQ(kzUILayoutHelpers::ItemWidthDependingOnParentSizeForAlignmentWithSpacing(650, 0.5f, 4), 100);
    EXPECT_FLOAT_EQ(kzUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(650, 0, 0.5f, 4, 0), 100);
    EXPECT_FLOAT_EQ(kzUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(650, 99, 0.5f, 4, 3), 550);
}

}  // namespace

/*
 * Covers the page-wise swipe and the row of dots that shows its page. A test sets the swipe up on
 * the shared content node, drags and lifts a simulated finger, then runs frames until the move
 * action has brought the node to its page. The swipe stores pages by ascending position, so a
 * negative step size reverses the caller's numbering and the dots turn it back. Swipes are local
 * to a test while the node belongs to the screen, so a move must not outlive its swipe.
 */
#include "kzlib/ui/kzSwipeStepped.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/view/GLView.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipeDotsNode.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "tests/kzlib/ui/kzSwipeTestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float PAGE = 200;
constexpr float MOVE_TIME = 0.25f;
const engine::Rect WHOLE(0, 0, 1, 1);

// Five pages of 200 pixels from x 0 on the swipe screen.
class kzSwipeSteppedTest : public ::testing::Test, protected kztest::kzSwipeTestScreen {
protected:
    // An uneven y lets the tests see that a horizontal swipe leaves the other axis alone.
    kzSwipeSteppedTest() { content->setPositionY(33); }

    void InitPages(kzSwipeStepped& swipe, int step) {
        swipe.Init(WHOLE, content, 5, 0, PAGE, step, horizontal, -1);
        swipe.moveDuration = MOVE_TIME;
        Frame();
    }

    // Down at the middle of the screen, one frame, then moves of dx each frame.
    void Drag(int id, float dx, int moves) {
        headless.touchBegin(id, 320, 240);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            headless.touchMove(id, 320 + dx * i, 240);
            Frame();
        }
    }

    void Release(int id, float dx, int moves) {
        // Pass the same dx and moves as to the Drag before it: the finger then lifts where it last
        // was, without a jump that would change the flick.
        headless.touchEnd(id, 320 + dx * moves, 240);
        Frame();
    }

    // At 60 frames a second the 0.25 s take 15 frames; the two spare ones cover rounding and the
    // end of the move.
    void WaitForTheMove() { Frame(static_cast<int>(MOVE_TIME / DT) + 2); }

};

TEST_F(kzSwipeSteppedTest, AReleaseMovesOnePageAfterAFastFlickOrALongDragOnly) {
    // Either speed or distance turns the page: 40 pixels do at 20 a frame but not at 1 a frame,
    // while 70 slow pixels are enough. A release that turns no page still launches a move, which
    // takes the node back to its page. Steps are held to 0..4, so the flicks at the ends return as
    // well.
    const struct {
        const char* name;
        int step;
        float dx;  // pixels a frame: 20 is 1.9 screens a second, 1 is 0.1
        int moves;
        int expected;
    } cases[] = {
        {"short fast flick forward", 2, 20, 2, 3},
        {"short fast flick back", 2, -20, 2, 1},
        {"slow long drag forward", 2, 1, 70, 3},
        {"slow long drag back", 2, -1, 70, 1},
        {"short slow drag", 2, 1, 40, 2},
        {"short slow drag back", 2, -1, 40, 2},
        {"flick past the last page", 4, 20, 2, 4},
        {"flick before the first page", 0, -20, 2, 0},
    };
    for (const auto& c : cases) {
        kzSwipeStepped swipe;
        InitPages(swipe, c.step);
        ASSERT_FLOAT_EQ(content->getPositionX(), c.step * PAGE) << c.name;
        Drag(1, c.dx, c.moves);
        ASSERT_TRUE(swipe.IsActive()) << c.name;
        Release(1, c.dx, c.moves);
        EXPECT_EQ(swipe.currentStep, c.expected) << c.name;
        EXPECT_EQ(swipe.state, launched) << c.name;
        WaitForTheMove();
        EXPECT_FLOAT_EQ(content->getPositionX(), c.expected * PAGE) << c.name;
        EXPECT_FLOAT_EQ(content->getPositionY(), 33) << c.name;
        EXPECT_EQ(swipe.state, off) << c.name;
        EXPECT_EQ(swipe.moveAction, nullptr) << c.name;
    }
}

TEST_F(kzSwipeSteppedTest, BeyondTheLastPageTheNodeFollowsAtAThird) {
    kzSwipeStepped swipe;
    InitPages(swipe, 4);
    Drag(1, 20, 5);  // taken at 40 pixels, then 60 more
    // The last page is at 800, and the 60 pixels beyond it count 0.3 each, which gives 818.
    EXPECT_FLOAT_EQ(content->getPositionX(), 4 * PAGE + 0.3f * 60);
}

TEST_F(kzSwipeSteppedTest, ANegativeStepSizeNumbersThePagesFromTheOtherEnd) {
    kzSwipeStepped swipe;
    // The pages lie at 500, 400, 300, 200 and 100. Stored ascending from origin 100, the caller's
    // step 0 becomes 5 - 1 - 0 = 4, at 100 + 4 * 100 = 500. The flick to the left then leads to
    // stored step 3, at 400.
    swipe.Init(WHOLE, content, 5, 500, -100, 0, horizontal, -1);
    swipe.moveDuration = MOVE_TIME;
    EXPECT_TRUE(swipe.reversed);
    EXPECT_FLOAT_EQ(swipe.origin, 100);
    EXPECT_FLOAT_EQ(swipe.stepSize, 100);
    EXPECT_EQ(swipe.currentStep, 4);
    EXPECT_FLOAT_EQ(content->getPositionX(), 500);
    Frame();
    Drag(1, -20, 2);
    Release(1, -20, 2);
    EXPECT_EQ(swipe.currentStep, 3);  // the caller's page 1
    WaitForTheMove();
    EXPECT_FLOAT_EQ(content->getPositionX(), 400);
}

TEST_F(kzSwipeSteppedTest, SetCurrentStepMovesThereOverTheMoveDuration) {
    kzSwipeStepped swipe;
    InitPages(swipe, 1);
    swipe.SetCurrentStep(1);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    swipe.SetCurrentStep(3);
    EXPECT_EQ(swipe.currentStep, 3);
    Frame(static_cast<int>(MOVE_TIME / DT / 2));
    // currentStep takes the target at once, whereas the float version follows the node and is
    // still between pages 1 and 3 here.
    EXPECT_GT(swipe.GetCurrentStepAsFloat(), 1.5f);
    EXPECT_LT(swipe.GetCurrentStepAsFloat(), 3.0f);
    WaitForTheMove();
    EXPECT_FLOAT_EQ(swipe.GetCurrentStepAsFloat(), 3);

    swipe.SetCurrentStep(4);
    Frame(2);
    InitPages(swipe, 0);  // a new set-up places the node at once, and the old move is gone
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    WaitForTheMove();
    EXPECT_FLOAT_EQ(content->getPositionX(), 0);
}

// The move's end call points at the swipe: it must never run after the swipe is gone.
TEST_F(kzSwipeSteppedTest, ASwipeDeletedDuringItsMoveStopsTheMove) {
    // Held by pointer so that the swipe can be destroyed in mid-move while the node and its
    // actions live on.
    auto swipe = std::make_unique<kzSwipeStepped>();
    InitPages(*swipe, 2);
    Drag(1, 20, 2);
    Release(1, 20, 2);
    Frame(2);
    ASSERT_NE(swipe->moveAction, nullptr);
    swipe.reset();
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    const float stopped = content->getPositionX();
    Frame(30);
    EXPECT_FLOAT_EQ(content->getPositionX(), stopped);
    EXPECT_TRUE(swipes.GetSwipes().empty());
}

TEST_F(kzSwipeSteppedTest, ANewFingerDuringTheMoveStopsItAndDrives) {
    kzSwipeStepped swipe;
    InitPages(swipe, 2);
    Drag(1, 20, 2);
    Release(1, 20, 2);
    Frame(2);
    ASSERT_NE(swipe.moveAction, nullptr);
    // The new finger takes over from the running move. If the move went on, it would pull the node
    // away during the 30 frames in which the finger rests.
    Drag(2, -20, 3);
    EXPECT_TRUE(swipe.IsActive());
    EXPECT_EQ(swipe.moveAction, nullptr);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u);
    const float dragged = content->getPositionX();
    Frame(30);
    EXPECT_TRUE(swipe.IsActive());
    EXPECT_FLOAT_EQ(content->getPositionX(), dragged);
}

TEST_F(kzSwipeSteppedTest, OtherDirectionsAreReportedAndPlacedOnY) {
    testsupport::LogCapture capture;
    content->setPositionX(17);
    kzSwipeStepped swipe;
    // Vertical is logged as unsupported, yet the node is still placed: the step position 2 * 200 =
    // 400 goes to y and x keeps its 17.
    swipe.Init(WHOLE, content, 5, 0, PAGE, 2, vertical, -1);
    EXPECT_TRUE(capture.contains("Error: unsupported direction"));
    EXPECT_EQ(content->getPosition(), engine::Vec2(17, 2 * PAGE));
}

TEST_F(kzSwipeSteppedTest, WithoutANodeTheSwipeStaysDisabled) {
    testsupport::LogCapture capture;
    kzSwipeStepped swipe;
    swipe.Init(WHOLE, nullptr, 5, 0, PAGE, 2, horizontal, -1);
    EXPECT_TRUE(capture.contains("kzSwipeStepped: no node"));
    EXPECT_EQ(swipe.state, disabled);
    EXPECT_FLOAT_EQ(swipe.GetCurrentStepAsFloat(), 0);
}

}  // namespace

namespace {

// Derives from the stepped swipe fixture to reuse its drag helpers. This does not run that
// fixture's tests again, since TEST_F makes each one a class of its own.
class kzSwipeDotsNodeTest : public kzSwipeSteppedTest {
protected:
    kzSwipeDotsNodeTest() {
        for (const char* name : {"dot_on.png", "dot_off.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 10, 10)), name);
        }
        on = engine::SpriteFrameCache::getInstance().getSpriteFrameByName("dot_on.png");
    }
    ~kzSwipeDotsNodeTest() override { engine::SpriteFrameCache::getInstance().removeSpriteFrames(); }

    kzSwipeDotsNode* AddDots(kzSwipeStepped& swipe) {
        kzSwipeDotsNode* dots = kzSwipeDotsNode::create(swipe, "dot_on.png", "dot_off.png");
        if (dots != nullptr) {
            headless.scene()->addChild(dots);
        }
        return dots;
    }

    // The index of every dot shown as current.
    std::vector<int> Lit(const kzSwipeDotsNode* dots) const {
        std::vector<int> lit;
        for (size_t i = 0; i < dots->getChildrenCount(); ++i) {
            if (static_cast<engine::Sprite*>(dots->getChildren()[i])->getSpriteFrame() == on) {
                lit.push_back(static_cast<int>(i));
            }
        }
        return lit;
    }

    engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::createEmpty(16, 16);
    engine::SpriteFrame* on = nullptr;
};

TEST_F(kzSwipeDotsNodeTest, OneDotAPageInARowSpacedByFourFifthsOfADot) {
    kzSwipeStepped swipe;
    InitPages(swipe, 1);
    kzSwipeDotsNode* dots = AddDots(swipe);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getName(), "kzSwipeDotsNode");
    std::vector<float> xs;
    for (const engine::Node* dot : dots->getChildren()) {
        xs.push_back(dot->getPositionX());
    }
    // A dot is 10 wide and the gap is 8, so the centres are 18 apart; five of them centred on 0
    // start at -2 * 18 = -36.
    EXPECT_EQ(xs, (std::vector<float>{-36, -18, 0, 18, 36}));
    EXPECT_EQ(dots->GetShownIndex(), -1);
    Frame();
    EXPECT_EQ(Lit(dots), std::vector<int>{1});
}

TEST_F(kzSwipeDotsNodeTest, TheDotsFollowThePagesInTheCallersNumbering) {
    // In the reversed case the caller's page 0 is stored step 4, and the flick to stored step 3
    // must light dot 1. At the other end page 4 is stored step 0, and stored step 1 lights dot 3.
    const struct {
        const char* name;
        float origin;
        float stepSize;
        int step;
        float dx;  // a flick
        int before;
        int after;
    } cases[] = {
        {"forward", 0, PAGE, 2, 20, 2, 3},
        {"reversed", 500, -100, 0, -20, 0, 1},
        {"reversed at the end", 500, -100, 4, 20, 4, 3},
    };
    for (const auto& c : cases) {
        kzSwipeStepped swipe;
        swipe.Init(WHOLE, content, 5, c.origin, c.stepSize, c.step, horizontal, -1);
        swipe.moveDuration = MOVE_TIME;
        kzSwipeDotsNode* dots = AddDots(swipe);
        Frame();
        EXPECT_EQ(Lit(dots), std::vector<int>{c.before}) << c.name;
        Drag(1, c.dx, 2);
        Release(1, c.dx, 2);
        // One frame is enough: the dots follow currentStep, which changes at the release, not the
        // node, which is still moving.
        Frame();
        EXPECT_EQ(Lit(dots), std::vector<int>{c.after}) << c.name;
        WaitForTheMove();
        // The dots refer to this round's swipe, which is destroyed at the end of the loop body.
        // Left in the scene, they would be updated by the next round's frames.
        dots->removeFromParent();
    }
}

TEST_F(kzSwipeDotsNodeTest, NoPageStillShowsOneDotAndMissingFramesBuildNothing) {
    kzSwipeStepped swipe;
    swipe.Init(WHOLE, content, 0, 0, PAGE, 0, horizontal, -1);
    kzSwipeDotsNode* dots = AddDots(swipe);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getChildrenCount(), 1u);
    testsupport::LogCapture capture;
    EXPECT_EQ(kzSwipeDotsNode::create(swipe, "dot_lit.png", "dot_off.png"), nullptr);
    EXPECT_TRUE(capture.contains("kzSwipeDotsNode: missing dot frames dot_lit.png, dot_off.png"));
}

}  // namespace

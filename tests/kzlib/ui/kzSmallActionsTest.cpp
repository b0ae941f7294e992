/*
 * Exercises the shake, recursive fade, frame-following and callback actions in two ways. Some are
 * started on a node and given progress values by hand, which allows values outside 0..1; these sit
 * in a RefPtr because no node holds them. Others are run by a node and advance with the frames of
 * the test screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzActionShake.h"
#include "kzlib/ui/kzActionWithCallbacks.h"
#include "kzlib/ui/kzAnimateSync.h"
#include "kzlib/ui/kzFadeToRecursive.h"
#include "kzlib/ui/kzTween.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::AddBox;

class kzSmallActionsTest : public ::testing::Test {
protected:
    kztest::kzUITestScreen screen{400, 300, engine::Rect(0, 0, 400, 300)};

    // Cuts 8 x 8 frames side by side from a texture 64 wide, so a count of up to 8 stays inside
    // it.
    engine::Animation* Frames(int count) {
        engine::Texture2D* texture = engine::Texture2D::createEmpty(64, 16);
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 0; i < count; ++i) {
            frames.push_back(engine::SpriteFrame::create(texture, engine::Rect(static_cast<float>(i * 8), 0, 8, 8)));
        }
        return engine::Animation::create(frames, 0.1f);
    }
};

TEST_F(kzSmallActionsTest, AShakeDecaysAlongItsAxisAndStopPutsTheNodeBack) {
    engine::Node* node = AddBox(screen.scene(), 1, 1);
    node->setPosition(100, 50);
    engine::RefPtr<kzActionShake> shake(kzActionShake::create(1.0f, engine::Vec2(10, 0)));
    shake->startWithTarget(node);
    float early = 0;
    // Bounds are checked, not exact offsets: at most 10 at progress 0 and 0.5, a twentieth, at
    // progress 1. Jumping back and forth is possible because the offset applies to the stored
    // start position; offsets that added up could break the bounds.
    for (int i = 0; i < 50; ++i) {
        shake->update(0.0f);
        early = std::max(early, std::fabs(node->getPositionX() - 100));
        EXPECT_LE(std::fabs(node->getPositionX() - 100), 10.0f);
        EXPECT_EQ(node->getPositionY(), 50.0f);
        shake->update(1.0f);
        EXPECT_LE(std::fabs(node->getPositionX() - 100), 0.5f + 1e-4f);
    }
    EXPECT_GT(early, 0.5f) << "the start moves further than the end";
    shake->stop();
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 50));
}

TEST_F(kzSmallActionsTest, ARecursiveFadeReachesEveryDescendant) {
    engine::Node* root = AddBox(screen.scene(), 1, 1);
    engine::Node* child = AddBox(root, 1, 1);
    child->setOpacity(10);
    engine::Node* grandchild = AddBox(child, 1, 1);
    engine::RefPtr<kzFadeToRecursive> fade(kzFadeToRecursive::create(1.0f, 0));
    fade->startWithTarget(root);
    // Halfway from 255 to 0 is 127.5, stored as 127. The child started at 10 yet gets the same
    // value, because one opacity is computed for the root and written to the whole subtree.
    fade->update(0.5f);
    for (const engine::Node* n : {root, child, grandchild}) {
        EXPECT_EQ(n->getOpacity(), 127);
    }
}

TEST_F(kzSmallActionsTest, AnOvershootingFadeIsClampedInsteadOfWrapping) {
    engine::Node* node = AddBox(screen.scene(), 1, 1);
    node->setOpacity(0);
    engine::RefPtr<kzFadeToRecursive> fade(kzFadeToRecursive::create(1.0f, 255));
    fade->startWithTarget(node);
    // Progress 1.1 asks for about 280 and -0.1 for about -25. Wrapped into a byte, 280 would
    // become 24 and the node would almost vanish at its brightest moment.
    fade->update(1.1f);
    EXPECT_EQ(node->getOpacity(), 255);
    fade->update(-0.1f);
    EXPECT_EQ(node->getOpacity(), 0);
    // Back out overshoots past 1 near its end.
    node->runAction(kzTween::Tween(kzFadeToRecursive::create(1.0f, 255), TWEEN_BACK_OUT));
    for (int i = 0; i < 60; ++i) {
        screen.RunFrames(1);
        // From the middle on, a wrapped overshoot would fall far below 200, which this bound
        // catches.
        EXPECT_GE(node->getOpacity(), i < 30 ? 0 : 200) << i;
    }
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(kzSmallActionsTest, AnimateSyncMirrorsTheMastersFrameAndStaysHiddenWithoutIt) {
    engine::RefPtr<engine::Animation> own(Frames(4));
    engine::RefPtr<engine::Animation> masters(Frames(4));
    engine::Sprite* master = engine::Sprite::createWithSpriteFrame(masters->getFrames()[0].get());
    engine::Sprite* follower = engine::Sprite::createWithSpriteFrame(own->getFrames()[0].get());
    screen.scene()->addChild(master);
    screen.scene()->addChild(follower);
    follower->runAction(kzAnimateSync::create(master, 5, own.get()));
    // No action with tag 5 runs on the master yet. The follower looks for it while running, so it
    // may be started before the master's animation.
    screen.RunFrames(3);
    EXPECT_FALSE(follower->isVisible());
    engine::Action* run = master->runAction(engine::RepeatForever::create(engine::Animate::create(masters.get())));
    run->setTag(5);
    screen.RunFrames(14);
    ASSERT_TRUE(follower->isVisible());
    auto* animate = dynamic_cast<engine::Animate*>(dynamic_cast<engine::RepeatForever*>(run)->getInnerAction());
    const int index = animate->getCurrentFrameIndex();
    // The two animations hold different frame objects, so equality shows that only the index comes
    // from the master and the picture from the follower's own animation.
    EXPECT_EQ(follower->getSpriteFrame(), own->getFrames()[static_cast<size_t>(index)].get());
    EXPECT_EQ(follower->getNumberOfRunningActions(), 1u) << "never ends";
}

TEST_F(kzSmallActionsTest, AnimateSyncReportsMismatchedFrameCounts) {
    engine::Animation* own = Frames(2);
    engine::Animation* masters = Frames(3);
    engine::Sprite* master = engine::Sprite::createWithSpriteFrame(masters->getFrames()[0].get());
    engine::Sprite* follower = engine::Sprite::createWithSpriteFrame(own->getFrames()[0].get());
    screen.scene()->addChild(master);
    screen.scene()->addChild(follower);
    master->runAction(engine::RepeatForever::create(engine::Animate::create(masters)))->setTag(1);
    follower->runAction(kzAnimateSync::create(master, 1, own));
    testsupport::LogCapture log;
    // Long enough to reach the master's third frame, which has no counterpart among the follower's
    // two.
    screen.RunFrames(20);
    EXPECT_TRUE(log.contains("Error: invalid number of frames between anims"));
}

TEST_F(kzSmallActionsTest, CallbacksRunOnceARunInOrderAndAgainOnRestart) {
    engine::Node* node = AddBox(screen.scene(), 1, 1);
    std::vector<std::string> calls;
    // Callbacks are added out of order and run by rising fraction of the delay. Repeat starts the
    // action twice, and the second start arms them again. The one at fraction 1 appears in neither
    // run of the expected list.
    kzActionWithCallbacks* action = kzActionWithCallbacks::create(engine::DelayTime::create(0.1f));
    action->AddCallback(5.0f / 6, [&] { calls.push_back("5/6"); });
    action->AddCallback(0, [&] { calls.push_back("0"); });
    action->AddCallback(1.0f / 6, [&] { calls.push_back("1/6"); });
    action->AddCallback(1, [&] { calls.push_back("1"); });
    node->runAction(engine::Repeat::create(action, 2));
    screen.RunFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1/6", "5/6", "0", "1/6", "5/6"}));
    EXPECT_EQ(kzActionWithCallbacks::create(nullptr), nullptr);
}

}  // namespace

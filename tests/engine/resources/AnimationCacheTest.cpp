/*
 * Builds animations from sprite frames and stores them in an AnimationCache under a name, then
 * checks timing, replacement and removal.
 */
#include "engine/resources/AnimationCache.h"

#include <gtest/gtest.h>

#include "engine/resources/Image.h"

namespace {

using engine::Animation;
using engine::SpriteFrame;

TEST(AnimationCacheTest, HoldsNamedAnimationsWithTheirFramesAndTiming) {
    engine::Texture2D* texture = engine::Texture2D::create(*engine::Image::fromRgba(1, 1, {0, 0, 0, 0}));
    SpriteFrame* first = SpriteFrame::create(texture, {0, 0, 1, 1});
    SpriteFrame* second = SpriteFrame::create(texture, {0, 0, 1, 1});
    Animation* animation = Animation::create();
    animation->addSpriteFrame(first);
    // A null frame is dropped rather than kept as a gap: the count below is 2 and second moves up
    // to index 1.
    animation->addSpriteFrame(nullptr);
    animation->addSpriteFrame(second);
    animation->setDelayPerUnit(2.0f / 60.0f);

    engine::AnimationCache cache;
    cache.addAnimation(animation, "sun");
    Animation* found = cache.getAnimation("sun");
    ASSERT_EQ(found, animation);
    EXPECT_EQ(found->getFrameCount(), 2u);
    EXPECT_EQ(found->getFrame(1), second);
    EXPECT_EQ(found->getFrame(2), nullptr);
    // Two kept frames at 2/60 each give 4/60; the dropped null adds no time.
    EXPECT_FLOAT_EQ(found->getDuration(), 4.0f / 60.0f);
    EXPECT_EQ(found->getLoops(), 1u);

    Animation* copy = Animation::create({first, second, first}, 0.5f, 3)->clone();
    EXPECT_EQ(copy->getFrameCount(), 3u);
    EXPECT_EQ(copy->getLoops(), 3u);
    // A taken name is overwritten, so the lookup now gives the copy.
    cache.addAnimation(copy, "sun");
    EXPECT_EQ(cache.getAnimation("sun"), copy);

    cache.removeAnimation("sun");
    EXPECT_EQ(cache.getAnimation("sun"), nullptr);
    EXPECT_EQ(cache.getAnimation("never"), nullptr);
}

}  // namespace

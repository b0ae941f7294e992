/*
 * Checks how kzContentAnimation builds an animation from numbered sprite frames. Each case stores
 * frames in the shared sprite-frame cache, loads the content, and reads the finished animation
 * back from the animation cache. The frames' order, the delay between them and the logged errors
 * are compared with the case. Both caches and the instant-app flag outlive a test, so the fixture
 * clears them afterwards.
 */
#include "kzlib/content/kzContentAnimation.h"

#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "kzlib/core/kzGame.h"
#include "tests/support/LogCapture.h"

namespace {

// One row of the table: what is stored in the sheet, how the content is set up, and what must come
// out. The delay is the gap between frame numbers divided by 60 and by the speed: frames 0, 2, 4
// at speed 1 give 2/60, and frames 0, 1 at speed 1/3 give 3/60.
struct AnimationCase {
    const char* name;
    const char* content;
    std::vector<int> stored;  // frame numbers in the sheet
    int digits;
    bool pingPong;
    float speed;
    bool instant;
    std::vector<int> played;  // frame numbers in play order
    float delay;
    const char* error;  // nullptr: no error
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const AnimationCase& c, std::ostream* os) { *os << c.name; }

class kzContentAnimationTest : public ::testing::TestWithParam<AnimationCase> {
protected:
    void SetUp() override { texture = engine::Texture2D::createEmpty(4, 4); }
    void TearDown() override {
        // Several cases reuse a name: frames 0, 2, 4 of "x" left behind would mix with the 0, 4, 8
        // of the next case.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AnimationCache::getInstance().removeAllAnimations();
        kzGame::_googleplay_instant.Set(false);
    }

    // Puts frame n of the animation into the sprite-frame cache under its sheet name.
    void Store(const std::string& content, int n, int digits) {
        char name[128];
        // The content name is both folder and file prefix: frame 2 of "sun" is sun/sun_0002.png,
        // and with three digits frame 2 of "ray" is ray/ray_002.png.
        std::snprintf(name, sizeof(name), digits == 3 ? "%s/%s_%03d.png" : "%s/%s_%04d.png", content.c_str(),
                      content.c_str(), n);
        engine::SpriteFrame* frame = engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 4, 4));
        engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
        // Remembers the number by the frame's address, so the play order can be read back from the
        // loaded animation.
        numbers[frame] = n;
    }

    engine::RefPtr<engine::Texture2D> texture;
    std::map<const engine::SpriteFrame*, int> numbers;
};

TEST_P(kzContentAnimationTest, FindsTheStoredFramesAndKeepsTheirTiming) {
    const AnimationCase& c = GetParam();
    for (int n : c.stored) {
        Store(c.content, n, c.digits);
    }
    kzGame::_googleplay_instant.Set(c.instant);
    testsupport::LogCapture capture;
    kzContentAnimation content(c.content, c.speed, c.pingPong, true);
    content.Load();

    EXPECT_TRUE(content.IsLoaded());
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(content._GetAnimName());
    ASSERT_NE(animation, nullptr);
    std::vector<int> played;
    for (const engine::RefPtr<engine::SpriteFrame>& frame : animation->getFrames()) {
        // at() throws for a frame the test did not store, which fails the case.
        played.push_back(numbers.at(frame.get()));
    }
    EXPECT_EQ(played, c.played);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay);
    if (c.error != nullptr) {
        // The whole log is compared, so the error has to appear once and alone.
        EXPECT_EQ(capture.lines(), std::vector<std::string>{std::string("Error: ") + c.error});
    } else {
        EXPECT_TRUE(capture.lines().empty());
    }
}

// Ping-pong plays back without repeating either end: 0 to 4 is followed by 3, 2, 1, and the loop
// goes on at 0. Two frames have nothing between their ends, so nothing is added. A lone frame has
// no gap to measure and gets 4/60, with an error except in the instant app. With no frames an
// empty animation is still made.
INSTANTIATE_TEST_SUITE_P(
    Cases, kzContentAnimationTest,
    ::testing::Values(
        AnimationCase{"FourDigits", "sun", {0, 1, 2, 3}, 4, false, 1, false, {0, 1, 2, 3}, 1.0f / 60, nullptr},
        AnimationCase{"ThreeDigits", "ray", {0, 1, 2}, 3, false, 1, false, {0, 1, 2}, 1.0f / 60, nullptr},
        AnimationCase{"EverySecondFrame", "x", {0, 2, 4}, 4, false, 1, false, {0, 2, 4}, 2.0f / 60, nullptr},
        AnimationCase{"EveryFourthFrame", "x", {0, 4, 8}, 4, false, 1, false, {0, 4, 8}, 4.0f / 60, nullptr},
        AnimationCase{"SlowSpeed", "planet", {0, 1}, 4, false, 1.0f / 3, false, {0, 1}, 3.0f / 60, nullptr},
        AnimationCase{"PingPongFive", "glow", {0, 1, 2, 3, 4}, 4, true, 0.5f, false, {0, 1, 2, 3, 4, 3, 2, 1},
                      1.0f / 30, nullptr},
        AnimationCase{"PingPongTwoAddsNothing", "glow", {0, 1}, 4, true, 1, false, {0, 1}, 1.0f / 60, nullptr},
        AnimationCase{"LoneFrame", "star", {0}, 4, false, 1, false, {0}, 4.0f / 60, "only one frame? invalid"},
        AnimationCase{"LoneFrameInInstantApp", "star", {0}, 4, false, 1, true, {0}, 4.0f / 60, nullptr},
        AnimationCase{"NoFrames", "none", {}, 4, false, 1, false, {}, 1.0f / 60, "no frames for this anim"},
        AnimationCase{"NestedNameIsStoredUnderItsLastPart", "a/b/c", {0, 1}, 4, false, 1, false, {0, 1},
                      1.0f / 60, nullptr}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return std::string(info.param.name); });

TEST(kzContentAnimation, NameAndUnload) {
    kzContentAnimation content("a/b/c", 1, false, true);
    EXPECT_EQ(content._GetAnimName(), "c");
    // The frame name repeats the full path, while the animation is cached under the last part
    // only, so contents whose paths end alike share a cache name.
    EXPECT_EQ(content._GenSpriteFrameName(7), "a/b/c/a/b/c_0007.png");
    testsupport::LogCapture capture;
    // No frames are stored, but Load still caches an empty animation, which is enough to show that
    // Unload removes it.
    content.Load();
    ASSERT_NE(engine::AnimationCache::getInstance().getAnimation("c"), nullptr);
    content.Unload();
    EXPECT_EQ(content.GetState(), kzContent::UNLOADED);
    EXPECT_EQ(engine::AnimationCache::getInstance().getAnimation("c"), nullptr);
}

}  // namespace

/*
 * Checks the actions that move a node property along a kzBezier curve. The node hangs in the scene
 * of a headless director; running 60 frames plays a one-second action to its end, so 30 frames
 * show the halfway state. The general action hands the eased value to a callback, while the move,
 * scale, fade and float actions turn it into a value between a start and an end. Fades must also
 * stay within the byte range, and bad arguments must give null and an error.
 */
#include "kzlib/ui/kzBezierAction.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kzlib/ui/kzBezierFadeTo.h"
#include "kzlib/ui/kzBezierFloat.h"
#include "kzlib/ui/kzBezierMoveTo.h"
#include "kzlib/ui/kzBezierScaleTo.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

// Both handles lie on the diagonal, so the eased value equals the progress and halfway values can
// be worked out by hand.
const kzBezier LINEAR(0, 0, 1, 1, 30);

class kzBezierActionTest : public ::testing::Test {
protected:
    kzBezierActionTest() {
        node = engine::Node::create();
        engine.scene()->addChild(node);
    }

    // Declared before node, so the director already exists when the constructor body adds the node
    // to its scene.
    testsupport::HeadlessDirector engine;
    // The scene keeps the node alive; this pointer is just a way to reach it.
    engine::Node* node = nullptr;
};

TEST_F(kzBezierActionTest, TheCallbackGetsTheNodeAndTheEasedValue) {
    std::vector<float> values;
    engine::Node* seen = nullptr;
    const kzBezier easeIn(0.9f, 0, 1, 0.5f, 30);
    node->runAction(kzBezierAction::create(
        1, [&](engine::Node* target, float v) { seen = target, values.push_back(v); }, easeIn));
    engine.runFrames(60);
    EXPECT_EQ(seen, node);
    // One call per frame: values[29] comes from the 30th frame, when half of the second has
    // passed.
    ASSERT_EQ(values.size(), 60u);
    EXPECT_NEAR(values[29], easeIn.GetY(0.5f), 1e-4f);
    EXPECT_LT(values[29], 0.5f);
    // The last call must give exactly the end value, whatever rounding the frame times bring.
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(kzBezierActionTest, MadeActionsGoFromTheStartValueToTheirEnd) {
    // The start value is set on the node and not passed to the action, so the action has to read
    // it when it runs. Half is the middle of both ends: x goes from 10 to 110 and passes 60,
    // opacity goes from 55 to 255 and passes 155.
    const struct {
        const char* name;
        std::function<void(engine::Node*)> setStart;
        std::function<engine::Action*()> make;
        std::function<float(engine::Node*)> read;
        float half;
        float end;
    } cases[] = {
        {"move x", [](engine::Node* n) { n->setPosition(10, 20); },
         [] { return kzBezierMoveTo::create(1, {110, 220}, LINEAR); }, [](engine::Node* n) { return n->getPositionX(); },
         60, 110},
        {"move y", [](engine::Node* n) { n->setPosition(10, 20); },
         [] { return kzBezierMoveTo::create(1, {110, 220}, LINEAR); }, [](engine::Node* n) { return n->getPositionY(); },
         120, 220},
        {"scale", [](engine::Node* n) { n->setScale(2); }, [] { return kzBezierScaleTo::create(1, 4, LINEAR); },
         [](engine::Node* n) { return n->getScaleY(); }, 3, 4},
        {"fade", [](engine::Node* n) { n->setOpacity(55); }, [] { return kzBezierFadeTo::create(1, 255, LINEAR); },
         [](engine::Node* n) { return static_cast<float>(n->getOpacity()); }, 155, 255},
    };
    for (const auto& c : cases) {
        // All cases share the node. Each action has finished after its 60 frames, so it cannot
        // disturb the next case.
        c.setStart(node);
        node->runAction(c.make());
        engine.runFrames(30);
        // Opacity is a whole number and may be cut off to one less, which is why the tolerance is
        // slightly above 1.
        EXPECT_NEAR(c.read(node), c.half, 1.01f) << c.name;
        engine.runFrames(30);
        EXPECT_FLOAT_EQ(c.read(node), c.end) << c.name;
    }
}

TEST_F(kzBezierActionTest, FloatFeedsTheNumberBetweenItsEnds) {
    float last = 0;
    node->runAction(kzBezierFloat::create(1, 10, 20, LINEAR, [&](float value) { last = value; }));
    engine.runFrames(30);
    EXPECT_NEAR(last, 15, 1e-3f);
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(last, 20);
}

// Past 0 or 255 the byte would wrap: a fade that overshoots must stop at the ends instead.
TEST_F(kzBezierActionTest, AnOvershootingFadeStopsAtTheByteEnds) {
    // The handles at y -1 and 2 pull the curve below 0 early and above 1 late.
    const kzBezier overshoot(0.5f, -1.0f, 0.5f, 2.0f, 30);
    node->setOpacity(0);
    node->runAction(kzBezierFadeTo::create(1, 255, overshoot));
    bool sawLow = false;
    bool sawHigh = false;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.runFrames(1);
        const float v = overshoot.GetY(frame / 60.0f);
        // The clamp comes before the cast: an eased value of -0.1 gives -25.5, which has to end as
        // 0, and 1.1 gives 280.5, which has to end as 255.
        const int expected = static_cast<int>(std::clamp(255 * v, 0.0f, 255.0f));
        EXPECT_NEAR(node->getOpacity(), expected, 1) << frame;
        sawLow |= v < 0;
        sawHigh |= v > 1;
    }
    // Makes sure that the curve really left the range on both sides; otherwise the loop would
    // prove nothing about the limits.
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST_F(kzBezierActionTest, AnEmptyCallbackOrARefusedDurationBuildsNoAction) {
    // The float action reports an empty function with the message of the general action, so both
    // entries expect the same text.
    const struct {
        const char* name;
        std::function<engine::Action*()> make;
        const char* error;
    } cases[] = {
        {"empty callback", [] { return kzBezierAction::create(1, {}, LINEAR); }, "kzBezierAction: no callback"},
        {"empty float function", [] { return kzBezierFloat::create(1, 0, 1, LINEAR, {}); },
         "kzBezierAction: no callback"},
        {"negative duration", [] { return kzBezierMoveTo::create(-1, {0, 0}, LINEAR); }, "invalid action duration"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture capture;
        EXPECT_EQ(c.make(), nullptr) << c.name;
        EXPECT_TRUE(capture.contains(c.error)) << c.name;
    }
}

}  // namespace

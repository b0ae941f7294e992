/*
 * Checks each tween kind from 1 to 15 against a formula written out here, then the special cases:
 * no tween, a number that is no kind, and the mapping done by NoBack. EasedProgress turns an eased
 * move into a plain number by reading a node's x position, so no frames have to run.
 */
#include "kzlib/ui/kzTween.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float PI = 3.14159265f;

// The eased progress the kind gives, read off a node that a 0..1 move drives along x.
float EasedProgress(int type, float t) {
    // The node starts at x 0 and the move ends at x 1, so its x is the eased progress itself,
    // including values below 0 or above 1.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    engine::ActionInterval* move = engine::MoveTo::create(1.0f, engine::Vec2(1.0f, 0.0f));
    engine::RefPtr<engine::ActionInterval> eased(kzTween::Tween(move, type));
    // The action needs its target before update can move anything. The type must be a valid kind,
    // because Tween returns null for others.
    eased->startWithTarget(node.get());
    eased->update(t);
    return node->getPositionX();
}

struct EaseCase {
    int type;
    float (*f)(float);
};

float ElasticIn(float t) {
    // The bare formula misses the start: at t 0 it gives about -0.0005, so the ends are returned
    // as they are.
    if (t == 0 || t == 1) return t;
    const float p = 0.3f;
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin(2 * PI * (u - p / 4) / p);
}

float ElasticOut(float t) {
    // Here the far end is off: at t 1 the bare formula gives about 1.0005.
    if (t == 0 || t == 1) return t;
    const float p = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin(2 * PI * (t - p / 4) / p) + 1;
}

float CubicInOut(float t) {
    // The first half is a cubic in, the second its mirror image: t 0.25 gives v 0.5 and 0.0625, t
    // 0.75 gives v -0.5 and 0.9375.
    float v = 2 * t;
    if (v < 1) return 0.5f * v * v * v;
    v -= 2;
    return 0.5f * (v * v * v + 2);
}

// Some kinds leave the range 0 to 1: kind 5 is about -0.064 at t 0.25. Kind 12 needs its own case
// at t 1, where the power alone would give about 0.999.
const EaseCase EASES[] = {
    {1, [](float t) { return t * t * t * t; }},
    {2, [](float t) { return t * t; }},
    {3, [](float t) { return 1 - std::cos(t * PI / 2); }},
    {4, [](float t) { return std::sin(t * PI / 2); }},
    {5, [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {6, [](float t) { const float u = t - 1; return u * u * (2.70158f * u + 1.70158f) + 1; }},
    {7, [](float t) { return t * t * (3.90158f * t - 2.90158f); }},
    {8, [](float t) { const float u = t - 1; return u * u * (3.90158f * u + 2.90158f) + 1; }},
    {9, ElasticIn},
    {10, ElasticOut},
    {11, [](float t) { const float u = t - 1; return 1 - u * u * u * u; }},
    {12, [](float t) { return t == 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }},
    {13, [](float t) { return -t * (t - 2); }},
    {14, [](float t) { return -0.5f * (std::cos(PI * t) - 1); }},
    {15, CubicInOut},
};

class kzTweenTest : public ::testing::Test {
protected:
    testsupport::HeadlessDirector headless;
};

TEST_F(kzTweenTest, EveryKindEasesByItsFormula) {
    for (const EaseCase& c : EASES) {
        // The quarter points tell an in kind from an out kind, which the ends cannot: at 0.25,
        // kind 2 gives 0.0625 and kind 13 gives 0.4375.
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            EXPECT_NEAR(EasedProgress(c.type, t), c.f(t), 1e-5f) << "type " << c.type << " at t " << t;
        }
    }
}

// Compares without a tolerance, since a node must come to rest exactly on its target.
TEST_F(kzTweenTest, EndsAreExactWhereTheFormulaSaysSo) {
    for (const int type : {9, 10, 12}) {
        EXPECT_EQ(EasedProgress(type, 0.0f), 0.0f) << type;
        EXPECT_EQ(EasedProgress(type, 1.0f), 1.0f) << type;
    }
}

// The very same pointer comes back, with no easing wrapped around the move.
TEST_F(kzTweenTest, NoneGivesTheSameActionBack) {
    engine::ActionInterval* move = engine::MoveTo::create(1.0f, engine::Vec2());
    EXPECT_EQ(kzTween::Tween(move, TWEEN_NONE), move);
}

TEST_F(kzTweenTest, AValueOutsideTheKindsIsRefused) {
    for (const int type : {16, -1}) {
        // A new capture for each value, so the message of the first cannot satisfy the check of
        // the second.
        testsupport::LogCapture log;
        EXPECT_EQ(kzTween::Tween(engine::MoveTo::create(1.0f, engine::Vec2()), type), nullptr);
        EXPECT_TRUE(log.contains("Error: unsupported tween type")) << type;
    }
}

// STRONG_BACK_IN is mapped as well, while BACK_IN and ELASTIC_OUT come back unchanged.
TEST_F(kzTweenTest, NoBackMapsTheOvershootingOutKinds) {
    const std::pair<kzTweenType, kzTweenType> cases[] = {
        {TWEEN_BACK_OUT, TWEEN_QUART_OUT},       {TWEEN_STRONG_BACK_IN, TWEEN_QUART_IN},
        {TWEEN_STRONG_BACK_OUT, TWEEN_QUART_OUT}, {TWEEN_BACK_IN, TWEEN_BACK_IN},
        {TWEEN_NONE, TWEEN_NONE},                 {TWEEN_ELASTIC_OUT, TWEEN_ELASTIC_OUT},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(kzTween::NoBack(type), expected) << type;
    }
}

}  // namespace

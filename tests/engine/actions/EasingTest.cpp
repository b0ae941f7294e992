/*
 * Checks the easing functions against tabulated values and against each other, then checks the
 * action that applies them. The table pins single curves at five points, and the family test
 * covers the in, out and in-out kinds through the symmetry between them. The last two tests wrap
 * moves in EaseAction to see eased progress reach a node and to see the kind change when the
 * action is reversed.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveTo.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::EaseKind;

// One curve with its expected values. The parameter is the overshoot for the back kinds and the
// period for the elastic ones; the others are listed with 0. As an example, quartic in at 0.25 is
// 0.25 to the fourth power, 0.00390625.
struct Curve {
    const char* name;
    EaseKind kind;
    float parameter;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values computed independently in double precision.
const Curve kTweenCurves[] = {
    {"quartic in", EaseKind::QuartIn, 0, {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {"quadratic in", EaseKind::QuadIn, 0, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"sine in", EaseKind::SineIn, 0, {0, 0.0761204675f, 0.292893219f, 0.617316568f, 1}},
    {"sine out", EaseKind::SineOut, 0, {0, 0.382683432f, 0.707106781f, 0.923879533f, 1}},
    {"back in", EaseKind::BackIn, 1.70158f, {0, -0.0641365625f, -0.0876975f, 0.182590312f, 1}},
    {"back out", EaseKind::BackOut, 1.70158f, {0, 0.817409688f, 1.0876975f, 1.06413656f, 1}},
    {"strong back in", EaseKind::BackIn, 2.90158f, {0, -0.120386563f, -0.2376975f, 0.0138403125f, 1}},
    {"strong back out", EaseKind::BackOut, 2.90158f, {0, 0.986159687f, 1.2376975f, 1.12038656f, 1}},
    {"elastic in", EaseKind::ElasticIn, 0.3f, {0, -0.00552427173f, -0.015625f, 0.0883883476f, 1}},
    {"elastic out", EaseKind::ElasticOut, 0.3f, {0, 0.911611652f, 1.015625f, 1.00552427f, 1}},
    {"quartic out", EaseKind::QuartOut, 0, {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {"exponential out", EaseKind::ExpoOut, 0, {0, 0.823223305f, 0.96875f, 0.994475728f, 1}},
    {"quadratic out", EaseKind::QuadOut, 0, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"sine in-out", EaseKind::SineInOut, 0, {0, 0.146446609f, 0.5f, 0.853553391f, 1}},
    {"cubic in-out", EaseKind::CubicInOut, 0, {0, 0.0625f, 0.5f, 0.9375f, 1}},
};

TEST(Easing, TweenCurvesGiveTheirFormulaValues) {
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Curve& curve : kTweenCurves) {
        for (int i = 0; i < 5; ++i) {
            // The tolerance leaves room for float rounding only. Values outside 0 to 1 are
            // expected here: back in at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
            EXPECT_NEAR(engine::ease(curve.kind, ts[i], curve.parameter), curve.at[i], 2e-6f)
                << curve.name << " at " << ts[i];
        }
    }
}

// Compares without tolerance, since an eased action has to finish on its target. A bare formula
// may miss it: 1 - 2^(-10t) gives about 0.99902 at t = 1.
TEST(Easing, EndsAreExact) {
    for (const Curve& curve : kTweenCurves) {
        EXPECT_EQ(engine::ease(curve.kind, 0.0f, curve.parameter), 0.0f) << curve.name;
        EXPECT_EQ(engine::ease(curve.kind, 1.0f, curve.parameter), 1.0f) << curve.name;
    }
}

TEST(Easing, DefaultParametersAreTheUsualOvershootAndPeriod) {
    // Leaving out the third argument must give the same result as passing the usual constant for
    // that kind.
    EXPECT_FLOAT_EQ(engine::ease(EaseKind::BackOut, 0.5f), engine::ease(EaseKind::BackOut, 0.5f, 1.70158f));
    EXPECT_FLOAT_EQ(engine::ease(EaseKind::ElasticIn, 0.6f), engine::ease(EaseKind::ElasticIn, 0.6f, 0.3f));
}

TEST(Easing, FamiliesMirrorAndMeetInTheMiddle) {
    struct Family {
        EaseKind in, out, inOut;
        bool inOutUsesTheInCurve;  // back in-out uses a larger overshoot
    } families[] = {
        {EaseKind::QuadIn, EaseKind::QuadOut, EaseKind::QuadInOut, true},
        {EaseKind::CubicIn, EaseKind::CubicOut, EaseKind::CubicInOut, true},
        {EaseKind::QuartIn, EaseKind::QuartOut, EaseKind::QuartInOut, true},
        {EaseKind::QuintIn, EaseKind::QuintOut, EaseKind::QuintInOut, true},
        {EaseKind::SineIn, EaseKind::SineOut, EaseKind::SineInOut, true},
        {EaseKind::ExpoIn, EaseKind::ExpoOut, EaseKind::ExpoInOut, true},
        {EaseKind::CircIn, EaseKind::CircOut, EaseKind::CircInOut, true},
        {EaseKind::BackIn, EaseKind::BackOut, EaseKind::BackInOut, false},
        {EaseKind::ElasticIn, EaseKind::ElasticOut, EaseKind::ElasticInOut, true},
        {EaseKind::BounceIn, EaseKind::BounceOut, EaseKind::BounceInOut, true},
    };
    for (const Family& f : families) {
        // Names the family in failure messages by the number of its in kind.
        SCOPED_TRACE(static_cast<int>(f.in));
        // In turns into out, while in-out is its own reverse because its two halves mirror each
        // other.
        EXPECT_EQ(engine::reversedEase(f.in), f.out);
        EXPECT_EQ(engine::reversedEase(f.inOut), f.inOut);
        EXPECT_NEAR(engine::ease(f.inOut, 0.5f), 0.5f, 1e-5f);
        // With the quadratic family at t = 0.3, out is 1 - 0.7 * 0.7 = 0.51, and in-out is half of
        // 0.6 * 0.6, which is 0.18.
        for (float t : {0.0f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f}) {
            // The out curve is the in curve turned around; in-out runs the in curve at double speed.
            EXPECT_NEAR(engine::ease(f.out, t), 1.0f - engine::ease(f.in, 1.0f - t), 1e-5f) << t;
            // The double-speed relation holds for the first half only; past 0.5, 2 * t would leave
            // the range of the in curve.
            if (t <= 0.5f && f.inOutUsesTheInCurve) {
                EXPECT_NEAR(engine::ease(f.inOut, t), 0.5f * engine::ease(f.in, 2 * t), 1e-5f) << t;
            }
        }
    }
}

TEST(EaseAction, FeedsTheEasedProgressToTheAction) {
    testsupport::HeadlessDirector engine;
    engine::Node* node = engine::Node::create();
    engine.scene()->addChild(node);
    node->runAction(engine::EaseAction::create(engine::MoveTo::create(1.0f, engine::Vec2(100, 0)), EaseKind::BackOut));
    engine.runFrames(1, 0.5f);
    // Back out is 1.0876975 halfway, so the move must follow progress above 1 and not clamp it.
    EXPECT_NEAR(node->getPositionX(), 108.76975f, 1e-3f);
    engine.runFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(EaseAction, ReverseSwapsInAndOut) {
    testsupport::HeadlessDirector engine;
    auto* eased = engine::EaseAction::create(engine::MoveBy::create(1.0f, engine::Vec2(5, 0)), EaseKind::QuartIn);
    EXPECT_EQ(eased->clone()->getKind(), EaseKind::QuartIn);
    // Played backwards, an eased action has covered 1 - in(1 - t) at time t, which is the out
    // curve. Reversing the move alone would leave the wrong easing.
    EXPECT_EQ(eased->reverse()->getKind(), EaseKind::QuartOut);
    auto* toPoint = engine::EaseAction::create(engine::MoveTo::create(1.0f, engine::Vec2()), EaseKind::QuartIn);
    EXPECT_EQ(toPoint->reverse(), nullptr);  // moving to a point has no reverse
}

}  // namespace

/*
 * Checks how kzBezier turns control points into a table of samples and how GetY reads that table.
 * A curve is given by two handles between (0, 0) and (1, 1), or by a list with four points to each
 * segment. The constructor takes the samples at evenly spread parameters, and GetY interpolates
 * between neighbouring ones. The rest covers the edges: low precision, an x outside the samples,
 * too few points, segments without width, and copies.
 */
#include "kzlib/ui/kzBezier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

TEST(kzBezier, TakesAtLeastTwoSamples) {
    const struct {
        int precision;
        size_t samples;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {-5, 2}, {30, 30}, {200, 200}};
    // A precision below 2, even a negative one, is raised to 2, so both ends of the curve are
    // always there to interpolate between.
    for (const auto& c : cases) {
        const kzBezier curve(0, 0, 1, 1, c.precision);
        EXPECT_EQ(curve.GetSamples().size(), c.samples) << c.precision;
        EXPECT_EQ(curve.GetSamples().front(), Vec2(0, 0)) << c.precision;
        EXPECT_EQ(curve.GetSamples().back(), Vec2(1, 1)) << c.precision;
    }
}

TEST(kzBezier, HandlesOnTheDiagonalKeepEverySampleOnIt) {
    for (int precision : {2, 30, 200}) {
        const kzBezier curve(0, 0, 1, 1, precision);
        for (const Vec2& sample : curve.GetSamples()) {
            EXPECT_NEAR(sample.y, sample.x, 1e-6f) << precision;
        }
        for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
            EXPECT_NEAR(curve.GetY(x), x, 1e-5f) << precision << " at " << x;
        }
    }
    // With two samples the table holds just the ends, and 0.25 still comes out exactly because the
    // line between them is followed.
    EXPECT_FLOAT_EQ(kzBezier(0, 0, 1, 1, 2).GetY(0.25f), 0.25f);
}

// The parameter is spread evenly, not the sample's x: the middle sample of three is B(0.5).
TEST(kzBezier, SamplesArePointsOfTheCurveAtEvenlySpreadParameters) {
    const kzBezier curve(0.81f, 0.13f, 0.16f, 0.88f, 3);
    ASSERT_EQ(curve.GetSamples().size(), 3u);
    // At parameter 0.5 the four points weigh 1, 3, 3 and 1 eighths: x is (3 * 0.81 + 3 * 0.16 + 1)
    // / 8 = 0.48875, and y is (3 * 0.13 + 3 * 0.88 + 1) / 8 = 0.50375.
    EXPECT_NEAR(curve.GetSamples()[1].x, 0.48875f, 1e-6f);
    EXPECT_NEAR(curve.GetSamples()[1].y, 0.50375f, 1e-6f);
    EXPECT_NEAR(curve.GetY(0.48875f), 0.50375f, 1e-6f);
}

TEST(kzBezier, OutsideTheSamplesXIsExtrapolatedBeforeAndReturnedAfter) {
    const kzBezier curve(0.81f, 0.13f, 0.16f, 0.88f, 30);
    // Past the last sample GetY gives back x itself, so 7 stays 7 and is not held at 1.
    EXPECT_FLOAT_EQ(curve.GetY(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.GetY(7.0f), 7.0f);
    const Vec2 a = curve.GetSamples()[0];
    const Vec2 b = curve.GetSamples()[1];
    // Before the first sample the line through the first two is carried on to the left.
    EXPECT_NEAR(curve.GetY(-0.1f), a.y + (-0.1f - a.x) * (b.y - a.y) / (b.x - a.x), 1e-6f);
}

TEST(kzBezier, OvershootingHandlesAreNotClamped) {
    const kzBezier curve(0.5f, -1.0f, 0.5f, 2.0f, 30);
    float low = 0;
    float high = 0;
    for (const Vec2& sample : curve.GetSamples()) {
        low = std::min(low, sample.y);
        high = std::max(high, sample.y);
    }
    // Limiting the samples to 0 and 1 would take the overshoot away from the animations; a user
    // with a narrower range has to clamp for itself.
    EXPECT_LT(low, -0.1f);
    EXPECT_GT(high, 1.1f);
}

TEST(kzBezier, SeveralSegmentsEachSampleTheirOwnSpan) {
    // Two S-shaped halves, the second one step higher.
    const kzBezier curve({{0, 0}, {0.25f, 0}, {0.25f, 0.5f}, {0.5f, 0.5f},  //
                          {0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1}, {1, 1}},
                         5);
    // Five samples over two segments: the second is the middle of the first half, the third falls
    // on the joint at 0.5 and the fourth is the middle of the second half.
    const std::vector<Vec2> expected{{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}};
    ASSERT_EQ(curve.GetSamples().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(curve.GetSamples()[i].fuzzyEquals(expected[i], 1e-6f)) << i;
    }
}

TEST(kzBezier, TooFewPointsGiveNoSamplesAndTheIdentity) {
    // A cubic segment takes four points, so three make none. GetY must then return x and not read
    // from the empty table.
    const kzBezier curve({{0, 0}, {0.3f, 0.9f}, {1, 1}}, 30);
    EXPECT_TRUE(curve.GetSamples().empty());
    EXPECT_FLOAT_EQ(curve.GetY(0.3f), 0.3f);
}

// A segment whose ends share their x spans no progress: it is passed over, so no sample
// divides by zero and the jump shows through its neighbours.
TEST(kzBezier, ASegmentWithEqualEndXIsPassedOver) {
    // With precision 3 the samples stand at 0, 0.5 and 1. A jump at the start is skipped, so the
    // first sample already has y 1. In the middle case the sample at 0.5 is still the end of the
    // first segment, with y 0, and the next one is (1, 1).
    const struct {
        const char* name;
        std::vector<Vec2> points;
        std::vector<Vec2> samples;
    } cases[] = {
        {"alone", {{0.5f, 0}, {0.5f, 0.3f}, {0.5f, 0.6f}, {0.5f, 1}}, {}},
        {"jump at the start",
         {{0, 0}, {0, 0.3f}, {0, 0.6f}, {0, 1}, {0, 1}, {1.0f / 3, 1}, {2.0f / 3, 1}, {1, 1}},
         {{0, 1}, {0.5f, 1}, {1, 1}}},
        {"jump in the middle",
         {{0, 0}, {1.0f / 6, 0}, {1.0f / 3, 0}, {0.5f, 0},  //
          {0.5f, 0}, {0.5f, 0.3f}, {0.5f, 0.6f}, {0.5f, 1},  //
          {0.5f, 1}, {2.0f / 3, 1}, {5.0f / 6, 1}, {1, 1}},
         {{0, 0}, {0.5f, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        const kzBezier curve(c.points, 3);
        ASSERT_EQ(curve.GetSamples().size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_TRUE(curve.GetSamples()[i].fuzzyEquals(c.samples[i], 1e-6f)) << c.name << " " << i;
        }
        // The tested x include 0 and 0.5, where the jumps lie and a division by a zero width would
        // show as infinity or NaN.
        for (float x : {0.0f, 0.25f, 0.5f, 1.0f}) {
            EXPECT_TRUE(std::isfinite(curve.GetY(x))) << c.name << " at " << x;
        }
    }
}

TEST(kzBezier, ACopyKeepsPointsSamplesAndPrecision) {
    const kzBezier original(0.81f, 0.13f, 0.16f, 0.88f, 12);
    const kzBezier copy(original);
    EXPECT_EQ(copy.GetPoints(), original.GetPoints());
    // The samples are compared as well as the points, so a copy must be ready for GetY at once.
    EXPECT_EQ(copy.GetSamples(), original.GetSamples());
    EXPECT_EQ(copy.GetPrecision(), 12);
}

}  // namespace

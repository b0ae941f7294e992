/*
 * Pins the number helpers with worked values: mapping a value between ranges, testing a point
 * against a box, fitting one size into another, and interpolating floats, vectors and colour
 * bytes. The edge cases are values outside a range, a reversed output, sides of zero length and
 * bytes past either end.
 */
#include <gtest/gtest.h>

#include "kzlib/core/kzMath.h"

namespace {

TEST(kzMath, ChangeInterval) {
    struct Case {
        float value;
        bool noClamp;
        float expected;
    };
    // 12 in 0..10 maps to 120 in 0..100; clamping brings it down to 100, and noClamp lets it
    // through.
    const Case cases[] = {{5, false, 50}, {12, false, 100}, {12, true, 120}, {-2, false, 0}, {-2, true, -20},
                          {0, false, 0},  {10, false, 100}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(kzMath::ChangeInterval(c.value, 0, 10, 0, 100, c.noClamp), c.expected) << c.value;
    }
    // A quarter of the way from 10 down to 0 is 7.5, so clamping must not assume that the first
    // output end is the smaller.
    EXPECT_FLOAT_EQ(kzMath::ChangeInterval(0.25f, 0, 1, 10, 0, false), 7.5f);  // reversed output
}

TEST(kzMath, IsInsideIncludesTheEnds) {
    const engine::Vec2 min{0, 0}, max{2, 1};
    EXPECT_TRUE(kzMath::IsInside({1, 0.5f}, min, max));
    EXPECT_TRUE(kzMath::IsInside({0, 0}, min, max));
    EXPECT_TRUE(kzMath::IsInside({2, 1}, min, max));
    EXPECT_FALSE(kzMath::IsInside({2.01f, 1}, min, max));
    EXPECT_FALSE(kzMath::IsInside({1, -0.01f}, min, max));
}

TEST(kzMath, MaxScaleFitsTheContentInside) {
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({100, 50}, {200, 200}), 2.0f);  // width limits
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({50, 100}, {200, 200}), 2.0f);  // height limits
    // The ratios are 3 for the width and 1.5 for the height; the smaller wins, since 3 would make
    // the content 300 high in a space of 150.
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({100, 100}, {300, 150}), 1.5f);
    // Content without a side is fitted by the side it has; content without any size keeps its
    // scale rather than an infinite one.
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({0, 50}, {200, 200}), 4.0f);
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({50, 0}, {200, 200}), 4.0f);
    EXPECT_FLOAT_EQ(kzMath::MaxScaleKeepingAspectRatio({0, 0}, {200, 200}), 1.0f);
}

TEST(kzMath, Interpolation) {
    EXPECT_FLOAT_EQ(kzMath::InterpF(0.25f, 4, 8), 5);
    EXPECT_EQ(kzMath::Interp(0.5f, engine::Vec2{0, 10}, engine::Vec2{2, 20}), (engine::Vec2{1, 15}));
    EXPECT_EQ(kzMath::InterpC(0.5f, 0, 255), 127);  // 127.5 truncated
    EXPECT_EQ(kzMath::InterpC(1.0f, 10, 200), 200);
    EXPECT_EQ(kzMath::InterpC(2.0f, 0, 255), 255);  // beyond the ends the byte saturates
    EXPECT_EQ(kzMath::InterpC(-1.0f, 0, 255), 0);
    // Each channel is truncated by itself, so 127.5 becomes 127 whether the channel rises or
    // falls.
    EXPECT_EQ(kzMath::Interp(0.5f, engine::Color3B{0, 100, 255}, engine::Color3B{255, 100, 0}),
              (engine::Color3B{127, 100, 127}));
}

}  // namespace

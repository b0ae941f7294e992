/*
 * Works through small numeric cases that fix the geometry conventions: rectangle edges count as
 * inside, angles are degrees turning clockwise with y up, and the right factor of a product acts
 * first. Transformed points go through a shared tolerance check, because sine and cosine leave
 * rounding errors, while rectangle cases on whole numbers compare exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/AffineTransform.h"
#include "engine/core/Rect.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Rect, ContainsIncludesEdges) {
    const Rect rect(10, 20, 30, 40);
    struct Case {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{10, 20}, true}, {{40, 60}, true}, {{25, 40}, true},
        {{9.9f, 30}, false}, {{40.1f, 30}, false}, {{20, 60.1f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(Rect, UnionAndIntersection) {
    const Rect a(0, 0, 10, 10);
    // The union spans x from 0 to 20 + 5 = 25 and y from -5 to 10, hence a size of 25 by 15.
    EXPECT_EQ(a.unionWithRect(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // touching corners
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FLOAT_EQ(a.getMidX(), 5);
    EXPECT_FLOAT_EQ(a.getMaxY(), 10);
}

TEST(AffineTransform, RotationIsClockwiseWithYUp) {
    expectNear(AffineTransform::rotation(90).apply(Vec2(1, 0)), Vec2(0, -1));
    expectNear(AffineTransform::rotation(-90).apply(Vec2(1, 0)), Vec2(0, 1));
    expectNear(AffineTransform::rotation(180).apply(Vec2(0, 1)), Vec2(0, -1));
}

TEST(AffineTransform, ProductAppliesTheRightFactorFirst) {
    const AffineTransform move = AffineTransform::translation(10, 0);
    const AffineTransform scale = AffineTransform::scaling(2, 3);
    // Scaling first gives (2, 3), then the move gives (12, 3); the other order gives (1 + 10) * 2
    // = 22.
    expectNear((move * scale).apply(Vec2(1, 1)), Vec2(12, 3));
    expectNear((scale * move).apply(Vec2(1, 1)), Vec2(22, 3));
}

TEST(AffineTransform, InverseUndoes) {
    const AffineTransform transforms[] = {
        AffineTransform::translation(3, -7) * AffineTransform::rotation(33) * AffineTransform::scaling(2, -0.5f),
        AffineTransform::rotation(-120) * AffineTransform::translation(-5, 5),
        AffineTransform::scaling(0.25f, 4),
    };
    for (const auto& t : transforms) {
        expectNear((t.inverse() * t).apply(Vec2(12.5f, -3)), Vec2(12.5f, -3));
    }
}

TEST(AffineTransform, CollapsedScaleHasAHarmlessInverse) {
    // A zero x scale has no true inverse, so the result must be finite and send points to the
    // origin.
    const AffineTransform inverse = AffineTransform::scaling(0, 1).inverse();
    expectNear(inverse.apply(Vec2(5, 5)), Vec2(0, 0));
}

TEST(AffineTransform, RectBoundsTheRotatedCorners) {
    // The corner (2, 2) lands on (2.83, 0), while (2, 0) and (0, 2) land at y -1.41 and 1.41, so
    // the box is centred on y = 0.
    const Rect box = AffineTransform::rotation(45).apply(Rect(0, 0, 2, 2));
    const float diagonal = 2.0f * std::sqrt(2.0f);
    EXPECT_NEAR(box.size.width, diagonal, 1e-4f);
    EXPECT_NEAR(box.size.height, diagonal, 1e-4f);
    EXPECT_NEAR(box.getMinX(), 0, 1e-4f);
    EXPECT_NEAR(box.getMidY(), 0, 1e-4f);
}

}  // namespace

/*
 * Checks the geometry a progress timer builds from its percentage, as a bar or as a radial sweep
 * over a 64 x 32 sprite. Setters rebuild the vertices straight away, so most checks read them
 * without drawing a frame. The last tests cover the draw call and an action that changes the
 * percentage over time.
 */
#include "engine/widgets/ProgressTimer.h"

#include "engine/actions/ProgressTo.h"
#include "engine/scene/Scene.h"
#include <algorithm>

#include "tests/engine/widgets/WidgetTest.h"

namespace {

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;

class ProgressTimerTest : public enginetest::WidgetTest {
protected:
    // Over the whole 64 x 32 texture.
    ProgressTimer* makeBar(const Vec2& midpoint, const Vec2& rate, float percentage) {
        ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("sheet.png"));
        // Needed because a new timer is radial.
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        return timer;
    }
};

// Smallest rectangle around the vertices, which makes the checks independent of vertex order. No
// vertices give a default rectangle.
Rect bounds(const std::vector<engine::Vertex>& vertices) {
    if (vertices.empty()) {
        return Rect();
    }
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const auto& vertex : vertices) {
        x0 = std::min(x0, vertex.position.x);
        x1 = std::max(x1, vertex.position.x);
        y0 = std::min(y0, vertex.position.y);
        y1 = std::max(y1, vertex.position.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(ProgressTimerTest, BarsGrowFromTheMidpointAlongTheirChangeRate) {
    struct Case {
        const char* what;
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect covered;
    };
    // The rate picks the axes that shrink and the midpoint the place that stays fixed. A quarter
    // from the top is 32 * 0.25 = 8 high and starts at 32 - 8 = 24, while rate 0 keeps the full
    // width. Half on both axes from the centre is 32 x 16, starting at (64 - 32) / 2 = 16 and (32
    // - 16) / 2 = 8.
    const Case cases[] = {
        {"half from the left", {0, 0.5f}, {1, 0}, 50, {0, 0, 32, 32}},
        {"quarter from the bottom", {0.5f, 0}, {0, 1}, 25, {0, 0, 64, 8}},
        {"quarter from the top", {0.5f, 1}, {0, 1}, 25, {0, 24, 64, 8}},
        {"half from the centre, both axes", {0.5f, 0.5f}, {1, 1}, 50, {16, 8, 32, 16}},
        {"full", {0, 0.5f}, {1, 0}, 100, {0, 0, 64, 32}},
        {"clamped above 100", {0, 0.5f}, {1, 0}, 250, {0, 0, 64, 32}},
    };
    for (const auto& c : cases) {
        ProgressTimer* timer = makeBar(c.midpoint, c.rate, c.percentage);
        EXPECT_EQ(bounds(timer->getVertices()), c.covered) << c.what;
        EXPECT_EQ(timer->getIndices().size(), 6u) << c.what;
    }
    ProgressTimer* half = makeBar({0, 0.5f}, {1, 0}, 50);
    EXPECT_EQ(half->getContentSize(), engine::Size(64, 32));
    // The picture is cut, not squeezed: x = 32 of 64 gives 0.5, and 1 is the bottom edge of the
    // texture.
    EXPECT_EQ(half->getVertices()[1].texCoords, Vec2(0.5f, 1)) << "bottom-right reads the middle of the picture";
    // At zero there is no geometry at all, not a rectangle without width.
    EXPECT_TRUE(makeBar({0, 0.5f}, {1, 0}, 0)->getVertices().empty());
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("sheet.png"));
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Radial);
    timer->setPercentage(25);
    // Centre, twelve o'clock, the top-right corner, three o'clock.
    const std::vector<Vec2> expected = {{32, 16}, {32, 32}, {64, 32}, {64, 16}};
    ASSERT_EQ(timer->getVertices().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The tolerance leaves room for rounding in the computed edge points.
        EXPECT_NEAR(timer->getVertices()[i].position.x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(timer->getVertices()[i].position.y, expected[i].y, 1e-4) << i;
    }
    // Two triangles fan out from the centre across the four points.
    EXPECT_EQ(timer->getIndices().size(), 6u);

    timer->setPercentage(100);
    // Centre, twelve o'clock, the four corners, and twelve o'clock again to close the sweep.
    EXPECT_EQ(timer->getVertices().size(), 7u);
    EXPECT_EQ(bounds(timer->getVertices()), Rect(0, 0, 64, 32));
}

TEST_F(ProgressTimerTest, DrawsItsPartWithItsOwnColour) {
    ProgressTimer* timer = makeBar({0, 0.5f}, {1, 0}, 50);
    timer->setColor(engine::Color3B(93, 89, 76));
    // The colour reaches the existing vertices without another change of percentage.
    EXPECT_EQ(timer->getVertices()[0].color, engine::Color4B(93, 89, 76, 255));
    scene()->addChild(timer);
    drawFrame();
    EXPECT_NE(std::find(m_renderer.calls.begin(), m_renderer.calls.end(), "triangles 2"), m_renderer.calls.end());
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ProgressActionsDriveThePercentage) {
    ProgressTimer* timer = makeBar({0, 0.5f}, {1, 0}, 0);
    scene()->addChild(timer);
    timer->runAction(engine::ProgressTo::create(1.0f, 50));
    // These frames cover the action's full second, so the percentage has arrived at its target.
    m_headless.runFrames(60);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    // Half of 64 is 32: the action updates the geometry too, not just the stored number.
    EXPECT_EQ(bounds(timer->getVertices()), Rect(0, 0, 32, 32));
}

}  // namespace

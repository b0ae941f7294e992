/*
 * Draws small scenes with clipping nodes and samples pixels of the finished frame to see what the
 * clips let through. Masks are built from plain rectangles or a half-transparent picture, and the
 * clipped content is usually a sprite covering the whole 160x120 frame, so a sample's colour tells
 * whether that spot was clipped. Sample points are chosen to lie in one region each, away from its
 * edges.
 */
#include <vector>

#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ClippingRectangleNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/render/GLSceneTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;
using enginetest::pixelIs;
using enginetest::solidTexture;

constexpr Color3B kBlack(0, 0, 0);
constexpr Color3B kWhite(255, 255, 255);
constexpr Color3B kRed(255, 0, 0);

class GLClippingTest : public enginetest::GLSceneTest {};

engine::DrawNode* rectMask(const Vec2& from, const Vec2& to) {
    engine::DrawNode* mask = engine::DrawNode::create();
    mask->drawSolidRect(from, to, engine::Color4F(1, 1, 1, 1));
    return mask;
}

// Covers the whole frame.
engine::Sprite* cover(const Color4B& color) {
    // A sprite is placed by its centre, so 160x120 at (80, 60) spans x 0..160 and y 0..120.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(solidTexture(160, 120, color));
    sprite->setPosition(Vec2(80, 60));
    return sprite;
}

// 20x20 at (40, 60): its left half (x 30..40) opaque white, its right half transparent.
engine::Sprite* halvesMask() {
    std::vector<Color4B> halves;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            halves.push_back(x < 10 ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 0));
        }
    }
    engine::Sprite* mask = engine::Sprite::createWithTexture(enginetest::textureOf(20, 20, halves));
    mask->setPosition(Vec2(40, 60));
    return mask;
}

TEST_F(GLClippingTest, TheAlphaThresholdAndInversionChooseWhatTheMaskLetsThrough) {
    // The three colours belong to the samples at x 35, in the mask's opaque half, x 45, in its
    // transparent half, and x 100, outside it. With threshold 0.5 the content shows at 35 alone;
    // inverted, it shows at the other two.
    struct Case {
        float threshold;
        bool inverted;
        Color3B opaqueHalf;
        Color3B clearHalf;
        Color3B outside;
    };
    // At 1 the whole mask counts, its transparent half too.
    const Case cases[] = {
        {1.0f, false, kWhite, kWhite, kBlack},
        {0.5f, false, kWhite, kBlack, kBlack},
        {0.5f, true, kBlack, kWhite, kWhite},
        {1.0f, true, kBlack, kBlack, kWhite},
    };
    for (const Case& c : cases) {
        // The scene is kept between cases, so the previous clipper must go or its picture would
        // show through.
        scene()->removeAllChildren();
        engine::ClippingNode* clipper = engine::ClippingNode::create(halvesMask());
        clipper->setAlphaThreshold(c.threshold);
        clipper->setInverted(c.inverted);
        clipper->addChild(cover(Color4B(255, 255, 255, 255)));
        scene()->addChild(clipper);
        const engine::Image frame = drawFrame();
        const std::string name = "threshold " + std::to_string(c.threshold) + (c.inverted ? ", inverted" : "");
        EXPECT_TRUE(pixelIs(frame, 35, 60, c.opaqueHalf)) << name;
        EXPECT_TRUE(pixelIs(frame, 45, 60, c.clearHalf)) << name;
        EXPECT_TRUE(pixelIs(frame, 100, 60, c.outside)) << name;
    }
}

TEST_F(GLClippingTest, NestedClipsShowOnlyWhereAllOfThemLetThrough) {
    // The outer mask spans x 20..100 and y 20..80, the inner one x 60..140 and y 40..100. The
    // white content may show only where they overlap, x 60..100 and y 40..80.
    engine::ClippingNode* outer = engine::ClippingNode::create(rectMask(Vec2(20, 20), Vec2(100, 80)));
    engine::ClippingNode* inner = engine::ClippingNode::create(rectMask(Vec2(60, 40), Vec2(140, 100)));
    inner->addChild(cover(Color4B(255, 255, 255, 255)));
    outer->addChild(inner);
    // Drawn after the inner clip is gone: clipped by the outer one alone.
    engine::Sprite* after = engine::Sprite::createWithTexture(solidTexture(40, 40, Color4B(255, 0, 0, 255)));
    // The red square spans x 0..40 and y 30..70, across the outer mask's left edge at x 20. It
    // must therefore show at x 30 but not at x 10.
    after->setPosition(Vec2(20, 50));
    outer->addChild(after);
    scene()->addChild(outer);

    // The boxes overlap in x 120..160 and y 10..30. They lie to the right of the outer mask, so
    // the two halves of the scene do not disturb each other.
    engine::ClippingRectangleNode* box = engine::ClippingRectangleNode::create(engine::Rect(100, 0, 60, 40));
    engine::ClippingRectangleNode* narrower = engine::ClippingRectangleNode::create(engine::Rect(120, 10, 60, 20));
    narrower->addChild(cover(Color4B(255, 255, 255, 255)));
    box->addChild(narrower);
    scene()->addChild(box);

    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 80, 60, kWhite));
    // Inside the outer mask alone; the next sample, (120, 90), is inside the inner one alone.
    EXPECT_TRUE(pixelIs(frame, 50, 30, kBlack));
    EXPECT_TRUE(pixelIs(frame, 120, 90, kBlack));
    EXPECT_TRUE(pixelIs(frame, 30, 50, kRed));
    EXPECT_TRUE(pixelIs(frame, 10, 50, kBlack));

    EXPECT_TRUE(pixelIs(frame, 140, 20, kWhite));
    // Inside the wider box but left of the narrower one; the next sample, (140, 35), is above the
    // narrower one.
    EXPECT_TRUE(pixelIs(frame, 110, 20, kBlack));
    EXPECT_TRUE(pixelIs(frame, 140, 35, kBlack));
}

TEST_F(GLClippingTest, AClippedStencilKeepsItsOwnersAlphaThreshold) {
    // The mask is the opaque half of the picture, and of that only what the stencil's own
    // clip (below y 60) lets through.
    engine::ClippingNode* clippedStencil = engine::ClippingNode::create(rectMask(Vec2(0, 0), Vec2(160, 60)));
    clippedStencil->addChild(halvesMask());
    engine::ClippingNode* clipper = engine::ClippingNode::create(clippedStencil);
    // Set on the outer clipper, while the picture it concerns sits one level down, inside the
    // stencil's own clip. If the threshold were lost on the way, the transparent half would count
    // and (45, 55) would turn white.
    clipper->setAlphaThreshold(0.5f);
    clipper->addChild(cover(Color4B(255, 255, 255, 255)));
    scene()->addChild(clipper);
    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 35, 55, kWhite));
    // In the opaque half, but cut off by the stencil's clip at y 60. The next sample is in the
    // transparent half, and the last is outside the picture altogether.
    EXPECT_TRUE(pixelIs(frame, 35, 65, kBlack));
    EXPECT_TRUE(pixelIs(frame, 45, 55, kBlack));
    EXPECT_TRUE(pixelIs(frame, 100, 30, kBlack));
}

TEST_F(GLClippingTest, ClipsNestedBeyondTheStencilBitsStillDrawTheirContent) {
    testsupport::LogCapture log;
    engine::Node* parent = scene();
    // Each clipper becomes the parent of the next, so levels 0 to 7 use up the eight available and
    // level 8 is one too many.
    for (int level = 0; level < 9; ++level) {
        // The ninth mask alone is small: it cannot clip and must not show.
        const bool last = level == 8;
        engine::ClippingNode* clipper = engine::ClippingNode::create(
            last ? rectMask(Vec2(0, 0), Vec2(10, 10)) : rectMask(Vec2(0, 0), Vec2(160, 120)));
        parent->addChild(clipper);
        parent = clipper;
    }
    parent->addChild(cover(Color4B(255, 0, 0, 255)));
    const engine::Image frame = drawFrame();
    EXPECT_TRUE(log.contains("nested more than 8 levels"));
    EXPECT_TRUE(pixelIs(frame, 5, 5, kRed));
    // Outside the ninth mask's 10x10 corner, so red here means that mask did not clip the content.
    EXPECT_TRUE(pixelIs(frame, 100, 100, kRed));
}

}  // namespace

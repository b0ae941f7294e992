/*
 * Checks the quad a sprite builds from a texture, a texture rectangle or a sprite frame, and what
 * it submits when drawn. Most tests read getQuad directly, which gives positions in the sprite's
 * own space; the last one draws a frame and reads world positions from the recording renderer.
 * Texture coordinates are written as pixels over the 64 x 32 sheet, with v growing downwards.
 */
#include "engine/widgets/Sprite.h"

#include "engine/scene/Scene.h"
#include "tests/engine/widgets/WidgetTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Quad;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public enginetest::WidgetTest {};

// Texture corners come in the order bottom left, bottom right, top left, top right. Positions are
// compared at two opposite corners only, which fixes an upright rectangle.
void expectQuad(const Quad& quad, const Rect& position, const Vec2 texBl, const Vec2 texBr, const Vec2 texTl,
                const Vec2 texTr) {
    EXPECT_EQ(quad.bl.position, position.origin);
    EXPECT_EQ(quad.tr.position, Vec2(position.getMaxX(), position.getMaxY()));
    EXPECT_EQ(quad.bl.texCoords, texBl);
    EXPECT_EQ(quad.br.texCoords, texBr);
    EXPECT_EQ(quad.tl.texCoords, texTl);
    EXPECT_EQ(quad.tr.texCoords, texTr);
}

TEST_F(SpriteTest, ATrimmedFrameKeepsItsUntrimmedBoxAndPlace) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("dir/b_0000.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 20));
    // Offset (1, -2) from the centre of a 10 x 12 picture in a 16 x 20 box.
    expectQuad(sprite->getQuad(), Rect(4, 2, 10, 12), {16 / 64.f, 12 / 32.f}, {26 / 64.f, 12 / 32.f}, {16 / 64.f, 0},
               {26 / 64.f, 0});
    sprite->setFlippedX(true);
    // Flipping mirrors the offset as well as the picture: left becomes (16 - 10) / 2 - 1 = 2, and
    // the left and right u values change places.
    expectQuad(sprite->getQuad(), Rect(2, 2, 10, 12), {26 / 64.f, 12 / 32.f}, {16 / 64.f, 12 / 32.f}, {26 / 64.f, 0},
               {16 / 64.f, 0});
}

TEST_F(SpriteTest, ARotatedFrameReadsItsPictureTurnedBack) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("rot.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 8));
    // Stored 8 wide and 20 high at (32, 0): the picture's bottom edge is the stored left column.
    expectQuad(sprite->getQuad(), Rect(0, 0, 20, 8), {0.5f, 0}, {0.5f, 20 / 32.f}, {40 / 64.f, 0},
               {40 / 64.f, 20 / 32.f});
}

TEST_F(SpriteTest, TextureRectsAndFramesReplaceEachOther) {
    Sprite* sprite = Sprite::create("sheet.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    sprite->setTextureRect(Rect(8, 4, 16, 8));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    // The rectangle is measured from the texture's top: y 4 is the upper edge, and 4 + 8 = 12
    // gives the v of the bottom corners.
    expectQuad(sprite->getQuad(), Rect(0, 0, 16, 8), {8 / 64.f, 12 / 32.f}, {24 / 64.f, 12 / 32.f}, {8 / 64.f, 4 / 32.f},
               {24 / 64.f, 4 / 32.f});

    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName("a.png");
    sprite->setSpriteFrame(frame);
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));

    testsupport::LogCapture log;
    sprite->setSpriteFrame("missing.png");
    // An unknown name is logged and leaves the current frame in place.
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(SpriteTest, FactoriesGiveNullForWhatIsMissing) {
    testsupport::LogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("truncated.png"), nullptr);
    // Unlike the failed lookups above, no arguments at all is a valid request and gives a sprite
    // of zero size.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
}

TEST_F(SpriteTest, DrawsOneQuadInWorldSpaceWithItsDisplayedColour) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    sprite->setColor(engine::Color3B(200, 100, 0));
    parent->addChild(sprite);
    scene()->addChild(parent);
    scene()->addChild(Sprite::create());

    drawFrame();
    ASSERT_EQ(m_renderer.quads.size(), 1u) << "an empty sprite draws nothing";
    const Quad& quad = m_renderer.quads[0].worldQuads.at(0);
    // The 16 x 16 sprite is centred on its parent's position: 100 - 8 = 92 and 50 - 8 = 42.
    EXPECT_EQ(quad.bl.position, Vec2(92, 42));
    EXPECT_EQ(quad.tr.position, Vec2(108, 58));
    // The parent's opacity reaches the child, and the colour is multiplied by it: 200 * 128 / 255
    // is 100 and 100 * 128 / 255 is 50, fractions dropped.
    EXPECT_EQ(quad.tl.color, engine::Color4B(100, 50, 0, 128));

    sprite->setOpacityModifyRGB(false);
    // The colour now stays as set and only alpha carries the opacity.
    EXPECT_EQ(sprite->getQuad().br.color, engine::Color4B(200, 100, 0, 128));
}

}  // namespace

/*
 * Draws into a RenderTexture and checks the result in its own pixels, in a frame that shows it as
 * a node, and in a JPEG saved from it. Each test clears the target, visits nodes between
 * beginWithClear and end, and only then reads. Rows run two ways here: texel counts y from the
 * top, while node positions and pixelIs count it from the bottom, so one spot has two y values.
 */
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ClippingRectangleNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/RenderTexture.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/JpegReader.h"
#include "tests/support/TempFolder.h"
#include "tests/engine/render/GLSceneTest.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::RenderTexture;
using engine::Vec2;
using enginetest::pixelIs;
using enginetest::solidTexture;

class GLRenderTargetTest : public enginetest::GLSceneTest {};

engine::Sprite* spriteAt(int width, int height, const Color4B& color, const Vec2& position) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(solidTexture(width, height, color));
    sprite->setPosition(position);
    return sprite;
}

// The texture's own pixel, x from the left and y from the top.
Color4B texel(const engine::Texture2D& texture, int x, int y) {
    // Four bytes a pixel and rows without padding: pixel (4, 2) of a texture 32 wide starts at
    // byte (2 * 32 + 4) * 4 = 272.
    const std::size_t i = (static_cast<std::size_t>(y) * texture.getPixelsWide() + x) * 4;
    const auto& p = texture.getPixels();
    return Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

TEST_F(GLRenderTargetTest, WhatIsDrawnIntoARenderTextureLandsInItsPixelsTheRightWayUp) {
    RenderTexture* target = RenderTexture::create(32, 32);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(engine::Color4F(0, 0, 0, 0));
    // Red covers y 16..32 counted from the bottom, the top half, so it has to turn up in texel row
    // 2 and blue in row 29. An upside-down target would swap them.
    target->visitNode(spriteAt(32, 16, Color4B(255, 0, 0, 255), Vec2(16, 24)));
    target->visitNode(spriteAt(32, 16, Color4B(0, 0, 255, 255), Vec2(16, 8)));
    target->end();
    EXPECT_EQ(texel(*target->getTexture(), 4, 2), Color4B(255, 0, 0, 255));
    EXPECT_EQ(texel(*target->getTexture(), 4, 29), Color4B(0, 0, 255, 255));

    // The picture's bottom-left corner goes to this position. It covers 50..82 both ways, so y 78
    // is red, 54 blue and 90 beyond it.
    target->setPosition(Vec2(50, 50));
    scene()->addChild(target);
    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 66, 78, Color3B(255, 0, 0)));
    EXPECT_TRUE(pixelIs(frame, 66, 54, Color3B(0, 0, 255)));
    EXPECT_TRUE(pixelIs(frame, 66, 90, Color3B(0, 0, 0)));
}

TEST_F(GLRenderTargetTest, ClipsInsideARenderTextureFollowItsOwnPixels) {
    RenderTexture* target = RenderTexture::create(40, 40);
    ASSERT_NE(target, nullptr);
    engine::ClippingRectangleNode* bottomLeft = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 20, 20));
    // Unclipped, this sprite and the green one would each fill the whole target, so colour outside
    // the two quarters means a clip failed.
    bottomLeft->addChild(spriteAt(40, 40, Color4B(255, 255, 255, 255), Vec2(20, 20)));
    engine::DrawNode* mask = engine::DrawNode::create();
    mask->drawSolidRect(Vec2(20, 20), Vec2(40, 40), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* topRight = engine::ClippingNode::create(mask);
    topRight->addChild(spriteAt(40, 40, Color4B(0, 255, 0, 255), Vec2(20, 20)));

    target->beginWithClear(engine::Color4F(0, 0, 0, 0));
    target->visitNode(bottomLeft);
    target->visitNode(topRight);
    target->end();
    const engine::Texture2D& pixels = *target->getTexture();
    // Row 30 from the top is y 9 from the bottom, inside the rectangle's 0..20; row 10 is y 29,
    // inside the mask's 20..40.
    EXPECT_EQ(texel(pixels, 10, 30), Color4B(255, 255, 255, 255));
    EXPECT_EQ(texel(pixels, 30, 10), Color4B(0, 255, 0, 255));
    EXPECT_EQ(texel(pixels, 10, 10), Color4B(0, 0, 0, 0));
    EXPECT_EQ(texel(pixels, 30, 30), Color4B(0, 0, 0, 0));
}

TEST_F(GLRenderTargetTest, ARenderTextureSavedAsJpegExistsWhenItsCallbackRuns) {
    testsupport::TempFolder folder;
    RenderTexture* target = RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    // Cleared opaque, since JPEG stores no alpha.
    target->beginWithClear(engine::Color4F(0, 0, 0, 1));
    target->visitNode(spriteAt(16, 8, Color4B(255, 0, 0, 255), Vec2(8, 12)));
    target->end();
    const std::string path = folder.path() + "shot.jpg";
    bool called = false;
    bool existed = false;
    std::string reported;
    ASSERT_TRUE(target->saveToFile(path, [&](RenderTexture*, const std::string& savedPath) {
        called = true;
        reported = savedPath;
        // Asked inside the callback, because a check after the frame could not tell a file that
        // was written too late.
        existed = engine::FileUtils::getInstance().isFileExist(path);
    }));
    m_headless.runFrames(1);
    ASSERT_TRUE(called);
    EXPECT_EQ(reported, path);
    EXPECT_TRUE(existed);
    const auto image = testsupport::decodeOwnJpeg(*engine::FileUtils::getInstance().getDataFromFile(path));
    ASSERT_TRUE(image);
    // The top half red, the bottom black, within what JPEG keeps.
    EXPECT_TRUE(pixelIs(*image, 8, 13, Color3B(255, 0, 0), 12));
    EXPECT_TRUE(pixelIs(*image, 8, 2, Color3B(0, 0, 0), 12));
}

}  // namespace

/*
 * Drives the GL renderer and checks the pixels read back, its draw counters and what it logs. The
 * picture tests add nodes to the scene, call drawFrame and compare single pixels, many of them
 * just inside or just outside an edge. Others call beginFrame and endFrame themselves to submit
 * commands without any node. Counters are read after the frame has ended. Coordinates have y
 * upwards and equal frame pixels, except where a test sets a design resolution.
 */
#include "engine/render/GLRenderer.h"

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/GLTexture.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/RenderTexture.h"
#include "engine/widgets/Scale9Sprite.h"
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
constexpr Color3B kRed(255, 0, 0);
constexpr Color3B kGreen(0, 255, 0);
constexpr Color3B kBlue(0, 0, 255);
constexpr Color3B kYellow(255, 255, 0);
constexpr Color3B kMagenta(255, 0, 255);
constexpr Color3B kWhite(255, 255, 255);

class GLRendererTest : public enginetest::GLSceneTest {
protected:
    // The scene keeps the sprite; it is returned so that the caller can go on to set its colour,
    // opacity or blend.
    engine::Sprite* addSprite(engine::Texture2D* texture, const Vec2& position) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        scene()->addChild(sprite);
        return sprite;
    }
};

// A square picture: a border of one colour around a centre of another.
engine::Texture2D* framedTexture(int side, int border, const Color4B& edge, const Color4B& centre) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With side 12 and border 4 the centre is 4..7 both ways, since 12 - 4 = 8 already
            // belongs to the edge.
            const bool inside = x >= border && x < side - border && y >= border && y < side - border;
            pixels.push_back(inside ? centre : edge);
        }
    }
    return enginetest::textureOf(side, side, pixels);
}

TEST_F(GLRendererTest, ASceneOfSpritesALabelAndAClippedNodeShowsTheirColours) {
    engine::Texture2D* white = solidTexture(16, 16, Color4B(255, 255, 255, 255));
    // Tinting multiplies colours, so white takes on the red exactly. The sprite covers 12..28 both
    // ways: (13, 27) is just inside its corner and x 30 is outside.
    addSprite(white, Vec2(20, 20))->setColor(kRed);

    // Corners and edges 4 pixels wide at any size, the centre stretched.
    engine::Texture2D* framed = framedTexture(12, 4, Color4B(0, 0, 255, 255), Color4B(0, 255, 0, 255));
    // The second rectangle is the part that stretches, 4..8 both ways in the 12 pixel picture. At
    // 60 x 30 it grows to 52 x 22 while the corners keep their size.
    engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(framed, engine::Rect(0, 0, 12, 12)), engine::Rect(4, 4, 4, 4));
    panel->setContentSize(engine::Size(60, 30));
    panel->setPosition(Vec2(100, 25));
    scene()->addChild(panel);

    engine::Label* label = engine::Label::createWithBMFont("font.fnt", "AB");
    ASSERT_NE(label, nullptr);
    label->setColor(kYellow);
    label->setPosition(Vec2(40, 90));
    scene()->addChild(label);

    engine::DrawNode* mask = engine::DrawNode::create();
    mask->drawSolidRect(Vec2(0, 0), Vec2(20, 20), engine::Color4F(1, 1, 1, 1));
    // The mask and the clipped sprite are placed in the clipper's own space, so its position (110,
    // 70) is added to both.
    engine::ClippingNode* clipper = engine::ClippingNode::create(mask);
    clipper->setPosition(Vec2(110, 70));
    engine::Sprite* clipped = engine::Sprite::createWithTexture(solidTexture(40, 40, Color4B(255, 255, 255, 255)));
    clipped->setColor(kMagenta);
    clipped->setPosition(Vec2(10, 10));
    clipper->addChild(clipped);
    scene()->addChild(clipper);

    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 20, 20, kRed));
    EXPECT_TRUE(pixelIs(frame, 13, 27, kRed));
    EXPECT_TRUE(pixelIs(frame, 30, 20, kBlack));

    // The panel covers x 70..130, y 10..40.
    EXPECT_TRUE(pixelIs(frame, 71, 11, kBlue));
    EXPECT_TRUE(pixelIs(frame, 72, 25, kBlue));
    EXPECT_TRUE(pixelIs(frame, 100, 38, kBlue));
    EXPECT_TRUE(pixelIs(frame, 128, 38, kBlue));
    // Green here rules out a picture merely scaled up as a whole: its border would be 4 / 12 * 60
    // = 20 wide, reaching x 90, and both x 80 and x 85 would be blue.
    EXPECT_TRUE(pixelIs(frame, 80, 25, kGreen));
    EXPECT_TRUE(pixelIs(frame, 100, 25, kGreen));
    EXPECT_TRUE(pixelIs(frame, 85, 30, kGreen));
    EXPECT_TRUE(pixelIs(frame, 100, 8, kBlack));

    // The boxes come from the label in its own space, so the check follows the font's metrics
    // instead of fixed positions. It needs glyphs that have ink in the middle of their box.
    for (std::size_t letter : {0u, 1u}) {
        const engine::Rect box = label->getLetterRect(letter);
        const Vec2 centre = label->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
        EXPECT_TRUE(pixelIs(frame, static_cast<int>(centre.x), static_cast<int>(centre.y), kYellow)) << letter;
    }
    EXPECT_TRUE(pixelIs(frame, 40, 110, kBlack));

    // The sprite covers x 100..140, y 60..100; the mask x 110..130, y 70..90.
    EXPECT_TRUE(pixelIs(frame, 120, 80, kMagenta));
    EXPECT_TRUE(pixelIs(frame, 111, 71, kMagenta));
    EXPECT_TRUE(pixelIs(frame, 104, 64, kBlack));
    EXPECT_TRUE(pixelIs(frame, 135, 95, kBlack));
    EXPECT_TRUE(pixelIs(frame, 120, 92, kBlack));
}

// Texture alpha and opacity multiply: 128 * 128 / 255 is 64, which leaves 255 - 64 = 191 of the
// white in green and blue. Red shows whether alpha was applied only once: at coverage 128 it is
// 128 + 127 = 255, while applying alpha twice would give 64 + 127 = 191.
TEST_F(GLRendererTest, TranslucentPicturesBlendPremultiplied) {
    struct Case {
        std::uint8_t textureAlpha;
        std::uint8_t opacity;
        Color3B expected;
    };
    // Over white: red at half coverage leaves half of the white in green and blue.
    const Case cases[] = {
        {255, 255, Color3B(255, 0, 0)},
        {255, 128, Color3B(255, 127, 127)},
        {128, 255, Color3B(255, 127, 127)},
        {128, 128, Color3B(255, 191, 191)},
        {0, 255, kWhite},
    };
    m_headless.director().setClearColor(engine::Color4F(1, 1, 1, 1));
    for (const Case& c : cases) {
        // The cases share one spot, so the previous sprite has to go or a translucent one would
        // blend over it instead of over white.
        scene()->removeAllChildren();
        addSprite(solidTexture(8, 8, Color4B(255, 0, 0, c.textureAlpha)), Vec2(40, 40))->setOpacity(c.opacity);
        EXPECT_TRUE(pixelIs(drawFrame(), 40, 40, c.expected))
            << "texture alpha " << int(c.textureAlpha) << ", opacity " << int(c.opacity);
    }
}

TEST_F(GLRendererTest, TheDesignResolutionMapsOntoTheViewport) {
    // 100x60 shown whole in 160x120: scale 1.6, a 160x96 viewport between 12-pixel bars.
    m_headless.view().setDesignResolutionSize(100, 60, engine::ResolutionPolicy::SHOW_ALL);
    addSprite(solidTexture(100, 60, Color4B(255, 255, 255, 255)), Vec2(50, 30));
    // Added after the white sprite, so it is drawn on top of it.
    addSprite(solidTexture(10, 10, Color4B(255, 0, 0, 255)), Vec2(5, 5));
    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 80, 60, kWhite));
    // Rows 6 and 113 lie in the bars, 0..12 and 108..120, which the white sprite must not reach
    // although it fills the whole design area.
    EXPECT_TRUE(pixelIs(frame, 80, 6, kBlack));
    EXPECT_TRUE(pixelIs(frame, 80, 113, kBlack));
    // The design's bottom-left 10x10 is 16x16 pixels from (0, 12).
    EXPECT_TRUE(pixelIs(frame, 1, 13, kRed));
    EXPECT_TRUE(pixelIs(frame, 14, 26, kRed));
    EXPECT_TRUE(pixelIs(frame, 18, 30, kWhite));
}

TEST_F(GLRendererTest, ChangedPixelsAreUploadedAgain) {
    engine::Texture2D* texture = solidTexture(8, 8, Color4B(0, 0, 255, 255));
    addSprite(texture, Vec2(40, 40));
    // This frame has to come before the change, as only then is there an uploaded copy that could
    // go stale. Without it the second frame would be a first upload and prove nothing.
    EXPECT_TRUE(pixelIs(drawFrame(), 40, 40, kBlue));
    std::vector<std::uint8_t> green;
    for (int i = 0; i < 64; ++i) {
        green.insert(green.end(), {0, 255, 0, 255});
    }
    ASSERT_TRUE(texture->updatePixels(green));
    EXPECT_TRUE(pixelIs(drawFrame(), 40, 40, kGreen));
}

TEST_F(GLRendererTest, DrawNodesAndProgressTimersFillTheirShapes) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->drawSolidRect(Vec2(10, 10), Vec2(30, 30), engine::Color4F(0, 1, 0, 1));
    // y 50.5 is the centre of pixel row 50, so a thin line falls on that row and not on the border
    // between two rows.
    shapes->drawLine(Vec2(10, 50.5f), Vec2(70, 50.5f), engine::Color4F(1, 0, 0, 1));
    shapes->drawDot(Vec2(50, 20), 6, engine::Color4F(0, 0, 1, 1));
    scene()->addChild(shapes);

    engine::Sprite* picture = engine::Sprite::createWithTexture(solidTexture(40, 20, Color4B(255, 255, 0, 255)));
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint is the end the bar grows from, here the left, and the change rate lets only the
    // width vary. Half of 40 is 20, so x 90..110 is filled: 105 is yellow and 115 is not.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(Vec2(110, 20));
    scene()->addChild(bar);

    engine::ProgressTimer* radial =
        engine::ProgressTimer::create(engine::Sprite::createWithTexture(solidTexture(40, 40, Color4B(255, 255, 255, 255))));
    // No type is set, so this relies on a radial sweep being the timer's default.
    radial->setPercentage(25);
    radial->setPosition(Vec2(110, 80));
    scene()->addChild(radial);

    const engine::Image frame = drawFrame();
    EXPECT_TRUE(pixelIs(frame, 20, 20, kGreen));
    EXPECT_TRUE(pixelIs(frame, 40, 50, kRed));
    EXPECT_TRUE(pixelIs(frame, 50, 20, kBlue));
    // The bar covers x 90..130 and fills its left half.
    EXPECT_TRUE(pixelIs(frame, 95, 20, kYellow));
    EXPECT_TRUE(pixelIs(frame, 105, 20, kYellow));
    EXPECT_TRUE(pixelIs(frame, 115, 20, kBlack));
    // A quarter turn clockwise from twelve o'clock: the top-right quarter.
    EXPECT_TRUE(pixelIs(frame, 120, 90, kWhite));
    // An anticlockwise sweep would have filled the quarter around (100, 90), and one starting a
    // quarter turn late the quarter around (120, 70).
    EXPECT_TRUE(pixelIs(frame, 100, 90, kBlack));
    EXPECT_TRUE(pixelIs(frame, 120, 70, kBlack));
}

TEST_F(GLRendererTest, SubmissionsSharingStateTakeOneDrawCallUnlessSomethingBetweenOverlapsThem) {
    // References of the test's own keep both textures alive between cases, when no sprite holds
    // them.
    const engine::RefPtr<engine::Texture2D> sheetTexture = solidTexture(32, 32, Color4B(255, 255, 255, 255));
    const engine::RefPtr<engine::Texture2D> otherTexture = solidTexture(32, 32, Color4B(255, 255, 255, 255));
    engine::Texture2D* sheet = sheetTexture.get();
    engine::Texture2D* other = otherTexture.get();
    struct Piece {
        engine::Texture2D* texture;  // null: a draw node
        engine::BlendFunc blend;
        // Where its 32 x 32 square is centred; all on one spot unless told.
        Vec2 at = Vec2(40, 40);
    };
    const engine::BlendFunc normal = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    const engine::BlendFunc additive = engine::BlendFunc::ADDITIVE;
    // Squares 32 wide around x 20 and x 100 cover 4..36 and 84..116, so the two places do not
    // overlap.
    const Vec2 left(20, 40);
    const Vec2 right(100, 40);
    struct Case {
        std::string name;
        std::vector<Piece> pieces;
        unsigned drawCalls;
    };
    // A piece may join an earlier batch of its state only if nothing submitted since overlaps it,
    // or it would end up beneath what it should cover. In the last case the third square lies on
    // the other texture's, so it needs a call of its own. 16-bit indices reach 65,536 vertices,
    // which is 16,384 quads of four, so 20,000 quads take two calls.
    const std::vector<Case> cases = {
        {"one sheet, one blend", std::vector<Piece>(50, Piece{sheet, normal}), 1},
        {"two textures taking turns", {{sheet, normal}, {other, normal}, {sheet, normal}, {other, normal}}, 4},
        {"two textures in runs", {{sheet, normal}, {sheet, normal}, {other, normal}, {other, normal}}, 2},
        {"another blend between", {{sheet, normal}, {sheet, additive}, {sheet, normal}}, 3},
        {"a draw node between", {{sheet, normal}, {nullptr, normal}, {sheet, normal}}, 3},
        {"more quads than 16-bit indices reach", std::vector<Piece>(20000, Piece{sheet, normal}), 2},
        // Nothing drawn between touches the later ones: they join the earlier batch of their state.
        {"two textures taking turns side by side",
         {{sheet, normal, left}, {other, normal, left}, {sheet, normal, right}, {other, normal, right}},
         2},
        {"another blend beside", {{sheet, normal, left}, {sheet, additive, right}, {sheet, normal, left}}, 2},
        {"a draw node beside", {{sheet, normal, left}, {nullptr, normal, right}, {sheet, normal, left}}, 2},
        {"over what is beside", {{sheet, normal, left}, {other, normal, right}, {sheet, normal, right}}, 3},
    };
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        for (const Piece& piece : c.pieces) {
            if (piece.texture == nullptr) {
                engine::DrawNode* shape = engine::DrawNode::create();
                // Sixteen each way from the centre gives the same square that a sprite of these
                // textures covers, so both kinds of piece overlap alike.
                shape->drawSolidRect(piece.at - Vec2(16, 16), piece.at + Vec2(16, 16), engine::Color4F(1, 1, 1, 1));
                scene()->addChild(shape);
                continue;
            }
            addSprite(piece.texture, piece.at)->setBlendFunc(piece.blend);
        }
        // Only the counters matter here, so the framebuffer is not read back.
        m_headless.runFrames(1);
        EXPECT_EQ(renderer().getDrawnBatches(), c.drawCalls) << c.name;
        // Four corners a piece, however they are batched: a merge that lost or repeated a quad
        // would show here even with the right number of calls.
        EXPECT_EQ(renderer().getDrawnVertices(), 4 * c.pieces.size()) << c.name;
    }
}

TEST_F(GLRendererTest, MalformedSubmissionsAreRefusedAndUnbalancedStateIsReset) {
    const engine::Vertex vertices[3] = {};
    // Three vertices have the indices 0 to 2, so 3 is the first one out of range.
    const std::uint32_t pastTheEnd[3] = {0, 1, 3};
    // Each index here is in range; it is the count that is wrong, as 4 is not a multiple of 3.
    const std::uint32_t partial[4] = {0, 1, 2, 0};
    struct Case {
        const std::uint32_t* indices;
        std::size_t count;
        std::string logged;
    };
    const Case cases[] = {{pastTheEnd, 3, "past the 3 vertices"}, {partial, 4, "not whole triangles"}};
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        // The frame is opened by hand so that the command is the only thing in it, and zero
        // batches then means that it was dropped.
        renderer().beginFrame(engine::Color4F(0, 0, 0, 1));
        engine::TrianglesCommand command;
        command.vertices = vertices;
        command.vertexCount = 3;
        command.indices = c.indices;
        command.indexCount = c.count;
        renderer().drawTriangles(command);
        renderer().endFrame();
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(renderer().getDrawnBatches(), 0u);
    }

    testsupport::LogCapture log;
    // Nothing has been pushed, so each pop finds its stack empty. It has to log that and carry on,
    // since the frames below use the same renderer.
    renderer().popStencil();
    renderer().popScissor();
    renderer().popRenderTarget();
    EXPECT_TRUE(log.contains("unbalanced push/pop in stencil"));
    EXPECT_TRUE(log.contains("unbalanced push/pop in scissor"));
    EXPECT_TRUE(log.contains("unbalanced push/pop in render target"));

    // A scissor left open at the end of a frame does not clip the next one.
    renderer().beginFrame(engine::Color4F(0, 0, 0, 1));
    // One pixel in the corner: had this scissor lasted into the next frame, the sprite at (40, 40)
    // would be cut away entirely.
    renderer().pushScissor(engine::Rect(0, 0, 1, 1));
    renderer().endFrame();
    EXPECT_TRUE(log.contains("unbalanced push/pop at the end of a frame"));
    addSprite(solidTexture(8, 8, Color4B(255, 0, 0, 255)), Vec2(40, 40));
    EXPECT_TRUE(pixelIs(drawFrame(), 40, 40, kRed));
}

TEST_F(GLRendererTest, AGLErrorIsReportedOnceAtTheEndOfItsFrame) {
    testsupport::LogCapture log;
    renderer().beginFrame(engine::Color4F(0, 0, 0, 1));
    // Not an enum GLES2 knows.
    renderer().drawCustom([] { glEnable(GL_TEXTURE_2D); });
    renderer().endFrame();
    EXPECT_TRUE(log.contains("GLRenderer: GL error 0x0500 during the frame"));
    log.clear();
    // This frame makes no bad call, so a message now could only be the old error told again.
    drawFrame();
    EXPECT_FALSE(log.contains("GL error"));
}

TEST_F(GLRendererTest, ATexturesGLObjectsGoWithIt) {
    engine::RefPtr<engine::Texture2D> texture = solidTexture(8, 8, Color4B(0, 0, 255, 255));
    engine::Sprite* sprite = addSprite(texture.get(), Vec2(40, 40));
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(8, 8);
    // Clearing the target is enough to give its texture a GL object and a framebuffer; it does not
    // have to join the scene.
    target->beginWithClear(engine::Color4F(1, 0, 0, 1));
    target->end();
    drawFrame();
    // The cast relies on the renderer in use being the GL one. Renderer data is read after the
    // frame, once both textures have been used.
    auto* drawn = static_cast<engine::GLTexture*>(texture->getRendererData().get());
    auto* drawnInto = static_cast<engine::GLTexture*>(target->getTexture()->getRendererData().get());
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawnInto, nullptr);
    // The names are copied out as plain numbers because the GLTexture objects must not be touched
    // once their textures are dropped below.
    const GLuint textureId = drawn->getId();
    const GLuint targetId = drawnInto->getId();
    const GLuint framebuffer = drawnInto->framebuffer(*target->getTexture());
    ASSERT_TRUE(glIsTexture(textureId) && glIsTexture(targetId) && glIsFramebuffer(framebuffer));

    // The sprite has to go as well, or it would keep the texture alive after the reset.
    sprite->removeFromParent();
    texture.reset();
    target.reset();
    testsupport::LogCapture log;
    // The names are checked after one more frame, so a deletion put off until then still passes.
    drawFrame();
    EXPECT_FALSE(glIsTexture(textureId));
    EXPECT_FALSE(glIsTexture(targetId));
    EXPECT_FALSE(glIsFramebuffer(framebuffer));
    EXPECT_FALSE(log.contains("GL error"));
}

}  // namespace

namespace {

// Asks the driver directly and compares. The value starts at 0 and must come back larger, so that
// a query that failed on both sides cannot pass as a match.
TEST_F(GLRendererTest, ReportsTheLargestTextureSideTheDriverTakes) {
    GLint driver = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
    EXPECT_GT(driver, 0);
    EXPECT_EQ(renderer().getMaxTextureSize(), driver);
}

}  // namespace

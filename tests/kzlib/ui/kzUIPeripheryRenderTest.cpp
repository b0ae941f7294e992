// The two-part progress sprite and the scrollbar drawn by the GL renderer on SDL's offscreen
// driver; pixels are checked where their parts must be. With KZ_TEST_SCREENSHOTS naming a
// folder, each frame is also saved there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/ProgressTimer.h"
#include "kzlib/ui/BiSprite.h"
#include "kzlib/ui/kzScrollbarNode.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzSwipes.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/OffscreenGL.h"

namespace {

using Color = engine::Color3B;

// Builds small scenes from flat-coloured sprite frames, steps them a frame at a time and compares
// single pixels of the read-back image with the colour expected there. Screen, layout rect and GL
// surface all share one size, so scene units are pixels, with y counted upwards. Each test puts
// its node in the fixture's scene, then loops over a table of states, changing the same node each
// time, so moving between states is exercised too.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 480;
const Color BLACK(0, 0, 0);
const Color RED(255, 0, 0);
const Color BLUE(0, 0, 255);
const Color GREY(90, 90, 90);
const Color WHITE(255, 255, 255);
const Color GREEN(0, 200, 0);

class kzUIPeripheryRenderTest : public ::testing::Test {
protected:
    // A skip or failed assertion here leaves the test body unrun, but TearDown still runs and has
    // to cope with members that are still null.
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        m_gl = testsupport::OffscreenGL::open("ui periphery render test", WIDTH, HEIGHT);
        if (!m_gl) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        ASSERT_NE(m_gl->renderer(), nullptr);
        m_screen = std::make_unique<kztest::kzUITestScreen>(static_cast<float>(WIDTH), static_cast<float>(HEIGHT),
                                                            engine::Rect(0, 0, WIDTH, HEIGHT));
        m_swipes = std::make_unique<kzSwipes>();
        engine::Director::getInstance()->setRenderer(m_gl->renderer());
        // Flat colours make each part recognisable by one pixel. The sizes feed the expected
        // coordinates: a gauge 40 high centred on y 60 covers 40 to 80.
        testsupport::addColourFrame("gauge.png", WHITE, 20, 40);
        testsupport::addColourFrame("bar.png", GREY, 16, 50);
        testsupport::addColourFrame("handle.png", WHITE, 16, 40);
        testsupport::addColourFrame("handle_down.png", WHITE, 16, 40);
        for (const char* name : {"up.png", "up_down.png", "down.png", "down_down.png"}) {
            testsupport::addColourFrame(name, GREEN, 20, 20);
        }
    }

    void TearDown() override {
        // Without a screen SetUp stopped before handing over the renderer. Otherwise the
        // Director's pointer has to be cleared while m_gl, which provides the renderer, still
        // exists.
        if (m_screen) {
            engine::Director::getInstance()->setRenderer(nullptr);
        }
        m_swipes.reset();
        m_screen.reset();
        m_gl.reset();
        // The frame cache is shared by the whole process, so the frames added in SetUp would
        // otherwise stay for later tests.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    // Advances the scene by one frame before reading it, so changes made since the last call are
    // in the image.
    engine::Image Draw(const std::string& name) {
        m_screen->RunFrames(1);
        return m_gl->readFrame("periphery_" + name);
    }

    static ::testing::AssertionResult PixelIs(const engine::Image& image, int x, int y, const Color& expected) {
        return testsupport::pixelIs(image, x, y, expected, 4);
    }

    std::unique_ptr<testsupport::OffscreenGL> m_gl;
    std::unique_ptr<kztest::kzUITestScreen> m_screen;
    std::unique_ptr<kzSwipes> m_swipes;
};

// The gauge stands on y 40..80: the bottom part (red) draws up to the split, the top part
// (blue) from there, every row of the picture drawn by exactly one of them.
TEST_F(kzUIPeripheryRenderTest, TheTwoPartsMeetAtTheSplitWithoutAGap) {
    BiSprite* gauge = BiSprite::createWithSpriteFrameName("gauge.png", 0.25f);
    ASSERT_NE(gauge, nullptr);
    gauge->setPosition(40, 60);
    gauge->GetParts()[0]->setColor(RED);
    gauge->GetParts()[1]->setColor(BLUE);
    m_screen->scene()->addChild(gauge);
    const struct {
        float fraction;
        // Counted from the gauge's lower edge: 40 + 0.25 * 40 = 50. At 1 every row is red, at 0
        // every row is blue.
        int splitRow;  // the first row of the top part
    } cases[] = {{0.25f, 50}, {1, 80}, {0, 40}, {0.5f, 60}};
    for (const auto& c : cases) {
        gauge->SetPercentage(c.fraction);
        const engine::Image image = Draw("bisprite_" + std::to_string(static_cast<int>(c.fraction * 100)));
        for (int y = 40; y < 80; ++y) {
            EXPECT_TRUE(PixelIs(image, 40, y, y < c.splitRow ? RED : BLUE)) << c.fraction;
        }
        // Two rows beyond either end, where neither part may spill over.
        EXPECT_TRUE(PixelIs(image, 40, 38, BLACK)) << c.fraction;
        EXPECT_TRUE(PixelIs(image, 40, 82, BLACK)) << c.fraction;
    }
}

// The bar hangs from y 420 to 140 at x 272..288, the up arrow above it, the down arrow below.
TEST_F(kzUIPeripheryRenderTest, TheHandleStandsWhereTheListIs) {
    engine::Node* list = engine::Node::create();
    m_screen->scene()->addChild(list);
    // Lives for the whole test body, so it exists in every frame run after the scrollbar gets its
    // address.
    kzSwipe swipe;
    swipe.Init(engine::Rect(0, 0, 0.5f, 1), list, engine::Vec2(0, 0), engine::Vec2(0, 1000), false, -1);
    kzScrollbarNode* scrollbar = kzScrollbarNode::create(&swipe, "bar", "handle", "up", "down");
    ASSERT_NE(scrollbar, nullptr);
    scrollbar->setPosition(280, 420);
    m_screen->scene()->addChild(scrollbar);
    const struct {
        float listY;
        // The handle is 40 high on a bar of 280, leaving 240 to travel: at list position 500 of
        // 1000 its top is 420 - 120 = 300.
        int handleTop;
    } cases[] = {{0, 420}, {500, 300}, {1000, 180}};
    for (const auto& c : cases) {
        list->setPositionY(c.listY);
        m_screen->RunFrames(1);  // the handle follows in the node's update
        const engine::Image image = Draw("scrollbar_" + std::to_string(static_cast<int>(c.listY)));
        EXPECT_TRUE(PixelIs(image, 280, 430, GREEN)) << c.listY;
        EXPECT_TRUE(PixelIs(image, 280, 130, GREEN)) << c.listY;
        // Two rows inside each end of the handle, which checks its height as well as its place.
        EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 2, WHITE)) << c.listY;
        EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 38, WHITE)) << c.listY;
        // At the top of its travel the handle touches the up arrow, so no bar shows above it.
        if (c.handleTop < 420) {
            EXPECT_TRUE(PixelIs(image, 280, c.handleTop + 2, GREY)) << c.listY;
        }
        // With the top at 180 the handle ends at 140, the bar's lower end, and the row below
        // belongs to the down arrow.
        if (c.handleTop - 40 > 140) {
            EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 42, GREY)) << c.listY;
        }
        // Left of the arrows, whose 20 pixels around x 280 start at 270.
        EXPECT_TRUE(PixelIs(image, 260, 300, BLACK)) << c.listY;
    }
}

}  // namespace

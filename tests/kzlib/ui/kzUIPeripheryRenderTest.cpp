// The two-part progress sprite and the scrollbar drawn by the GL renderer on SDL's offscreen
// driver; pixels are checked where their parts must be. With KZ_TEST_SCREENSHOTS naming a
// folder, each frame is also saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/window/Window.h"
#include "kzlib/ui/BiSprite.h"
#include "kzlib/ui/kzScrollbarNode.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzSwipes.h"
#include "tests/kzlib/ui/kzUITestScreen.h"

namespace {

using Color = engine::Color3B;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 480;
const Color BLACK(0, 0, 0);
const Color RED(255, 0, 0);
const Color BLUE(0, 0, 255);
const Color GREY(90, 90, 90);
const Color WHITE(255, 255, 255);
const Color GREEN(0, 200, 0);

void AddFrame(const std::string& name, const Color& color, int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
    }
    engine::Texture2D* texture = engine::Texture2D::create(*engine::Image::fromRgba(width, height, std::move(pixels)));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name);
}

class kzUIPeripheryRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        engine::Window::Options options;
        options.title = "ui periphery render test";
        options.width = WIDTH;
        options.height = HEIGHT;
        options.headless = true;
        m_window = engine::Window::open(options);
        if (!m_window) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        m_renderer = engine::GLRenderer::create(m_window->getDrawableSize());
        ASSERT_NE(m_renderer, nullptr);
        m_screen = std::make_unique<kztest::kzUITestScreen>(static_cast<float>(WIDTH), static_cast<float>(HEIGHT),
                                                            engine::Rect(0, 0, WIDTH, HEIGHT));
        m_swipes = std::make_unique<kzSwipes>();
        engine::Director::getInstance()->setRenderer(m_renderer.get());
        AddFrame("gauge.png", WHITE, 20, 40);
        AddFrame("bar.png", GREY, 16, 50);
        AddFrame("handle.png", WHITE, 16, 40);
        AddFrame("handle_down.png", WHITE, 16, 40);
        for (const char* name : {"up.png", "up_down.png", "down.png", "down_down.png"}) {
            AddFrame(name, GREEN, 20, 20);
        }
    }

    void TearDown() override {
        if (m_screen) {
            engine::Director::getInstance()->setRenderer(nullptr);
        }
        m_swipes.reset();
        m_screen.reset();
        m_renderer.reset();
        m_window.reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    engine::Image Draw(const std::string& name) {
        m_screen->RunFrames(1);
        engine::Image image = *m_renderer->readFramebuffer();
        if (const char* folder = std::getenv("KZ_TEST_SCREENSHOTS")) {
            image.saveToFile(std::string(folder) + "/periphery_" + name + ".png");
        }
        return image;
    }

    // The colour at scene point (x, y), origin bottom-left.
    static Color PixelAt(const engine::Image& image, int x, int y) {
        const size_t i = (static_cast<size_t>(image.height() - 1 - y) * static_cast<size_t>(image.width()) +
                          static_cast<size_t>(x)) * 4;
        const auto& px = image.pixels();
        return Color(px[i], px[i + 1], px[i + 2]);
    }

    static ::testing::AssertionResult PixelIs(const engine::Image& image, int x, int y, const Color& expected) {
        const Color is = PixelAt(image, x, y);
        if (std::abs(is.r - expected.r) <= 4 && std::abs(is.g - expected.g) <= 4 && std::abs(is.b - expected.b) <= 4) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(is.r) << ", "
                                             << int(is.g) << ", " << int(is.b) << "), expected (" << int(expected.r)
                                             << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }

    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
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
        int splitRow;  // the first row of the top part
    } cases[] = {{0.25f, 50}, {1, 80}, {0, 40}, {0.5f, 60}};
    for (const auto& c : cases) {
        gauge->SetPercentage(c.fraction);
        const engine::Image image = Draw("bisprite_" + std::to_string(static_cast<int>(c.fraction * 100)));
        for (int y = 40; y < 80; ++y) {
            EXPECT_TRUE(PixelIs(image, 40, y, y < c.splitRow ? RED : BLUE)) << c.fraction;
        }
        EXPECT_TRUE(PixelIs(image, 40, 38, BLACK)) << c.fraction;
        EXPECT_TRUE(PixelIs(image, 40, 82, BLACK)) << c.fraction;
    }
}

// The bar hangs from y 420 to 140 at x 272..288, the up arrow above it, the down arrow below.
TEST_F(kzUIPeripheryRenderTest, TheHandleStandsWhereTheListIs) {
    engine::Node* list = engine::Node::create();
    m_screen->scene()->addChild(list);
    kzSwipe swipe;
    swipe.Init(engine::Rect(0, 0, 0.5f, 1), list, engine::Vec2(0, 0), engine::Vec2(0, 1000), false, -1);
    kzScrollbarNode* scrollbar = kzScrollbarNode::create(&swipe, "bar", "handle", "up", "down");
    ASSERT_NE(scrollbar, nullptr);
    scrollbar->setPosition(280, 420);
    m_screen->scene()->addChild(scrollbar);
    const struct {
        float listY;
        int handleTop;
    } cases[] = {{0, 420}, {500, 300}, {1000, 180}};
    for (const auto& c : cases) {
        list->setPositionY(c.listY);
        m_screen->RunFrames(1);  // the handle follows in the node's update
        const engine::Image image = Draw("scrollbar_" + std::to_string(static_cast<int>(c.listY)));
        EXPECT_TRUE(PixelIs(image, 280, 430, GREEN)) << c.listY;
        EXPECT_TRUE(PixelIs(image, 280, 130, GREEN)) << c.listY;
        EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 2, WHITE)) << c.listY;
        EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 38, WHITE)) << c.listY;
        if (c.handleTop < 420) {
            EXPECT_TRUE(PixelIs(image, 280, c.handleTop + 2, GREY)) << c.listY;
        }
        if (c.handleTop - 40 > 140) {
            EXPECT_TRUE(PixelIs(image, 280, c.handleTop - 42, GREY)) << c.listY;
        }
        EXPECT_TRUE(PixelIs(image, 260, 300, BLACK)) << c.listY;
    }
}

}  // namespace

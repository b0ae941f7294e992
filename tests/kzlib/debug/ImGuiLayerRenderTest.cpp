// The overlay drawn by the GL renderer on SDL's offscreen driver over a red game: its window's
// pixels stand where the GUI put it, the game shows around it, and touches on the window stay
// away from the game while the rest reach it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/scheduler/Director.h"
#include "engine/window/Window.h"
#include "kzlib/debug/ImGuiLayer.h"
#include "tests/kzlib/debug/ImGuiLayerScene.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;

// Rows from the top, as read back.
engine::Color4B PixelFromTop(const engine::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width() + x) * 4;
    return engine::Color4B(image.pixels()[i], image.pixels()[i + 1], image.pixels()[i + 2], image.pixels()[i + 3]);
}

bool IsRed(const engine::Color4B& c) { return c.r > 240 && c.g < 20 && c.b < 20; }
// The dark style's window background over red: far less red than the game.
bool IsWindow(const engine::Color4B& c) { return c.r < 60 && c.g < 60 && c.b < 60; }

class ImGuiLayerRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Window::Options options;
        options.title = "overlay render test";
        options.width = WIDTH;
        options.height = HEIGHT;
        options.headless = true;
        m_window = engine::Window::open(options);
        if (!m_window) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        m_renderer = engine::GLRenderer::create(m_window->getDrawableSize());
        ASSERT_NE(m_renderer, nullptr);
        m_headless.director().setRenderer(m_renderer.get());
        m_overlay = ImGuiLayer::create(0);
        ASSERT_NE(m_overlay, nullptr);
        m_scene.Build(*m_headless.scene(), m_overlay.get());
    }
    void TearDown() override {
        if (m_overlay) {
            m_overlay->removeFromParent();
        }
        m_overlay.reset();
        m_headless.director().setRenderer(nullptr);
        m_renderer.reset();
        m_window.reset();
    }

    engine::Image DrawFrame() {
        m_headless.runFrames(1);
        return *m_renderer->readFramebuffer();
    }

    testsupport::WritableFolder m_folder;
    testsupport::HeadlessDirector m_headless{WIDTH, HEIGHT};
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    engine::RefPtr<ImGuiLayer> m_overlay;
    kztest::ImGuiLayerScene m_scene;
};

TEST_F(ImGuiLayerRenderTest, TheOverlayDrawsItsWindowOverTheGameAndTakesTheTouchesOnIt) {
    DrawFrame();
    const engine::Image image = DrawFrame();
    // The panel covers the GUI's top-left 200 x 200 points, y down from the top edge.
    EXPECT_TRUE(IsWindow(PixelFromTop(image, 100, 150)));
    EXPECT_TRUE(IsWindow(PixelFromTop(image, 190, 150)));
    EXPECT_TRUE(IsRed(PixelFromTop(image, 205, 100)));
    EXPECT_TRUE(IsRed(PixelFromTop(image, 100, 205)));
    EXPECT_TRUE(IsRed(PixelFromTop(image, 390, 290)));
    // The panel's text is drawn from the font atlas: some pixels in its first line are light.
    int light = 0;
    for (int y = 5; y < 25; ++y) {
        for (int x = 5; x < 60; ++x) {
            light += PixelFromTop(image, x, y).g > 120 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 10);
    EXPECT_GT(m_renderer->getDrawnBatches(), 1u);

    // Touches enter in frame pixels with y up.
    m_headless.tap(100, HEIGHT - 100);
    EXPECT_EQ(m_scene.gameTouches, 0);
    m_headless.tap(300, HEIGHT - 100);
    EXPECT_EQ(m_scene.gameTouches, 1);
    m_headless.tap(100, 20);
    EXPECT_EQ(m_scene.gameTouches, 2);
    EXPECT_EQ(m_scene.fixedTouches, 3);
}

}  // namespace

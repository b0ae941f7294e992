#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Color3B.h"
#include "engine/core/Color4B.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "tests/support/HeadlessDirector.h"

namespace enginetest {

// A running scene drawn by the GL renderer into a window of SDL's offscreen driver, the fixture
// fonts and sheets on the search path. Skips when no GLES2 context can be made.
class GLSceneTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    GLSceneTest();
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return m_headless.scene(); }
    engine::GLRenderer& renderer() const { return *m_renderer; }
    // Runs one frame and reads back what it drew.
    engine::Image drawFrame();

    testsupport::HeadlessDirector m_headless;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
};

// Straight-alpha pixels, rows from the top, made into a texture (autoreleased).
engine::Texture2D* textureOf(int width, int height, const std::vector<engine::Color4B>& pixels);
engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color);

// The pixel at (x, y), y counted up from the bottom row as scene coordinates are.
engine::Color4B pixelAt(const engine::Image& image, int x, int y);
// Every channel within tolerance; the message names the place and both colours.
::testing::AssertionResult pixelIs(const engine::Image& image, int x, int y, const engine::Color3B& expected,
                                   int tolerance = 3);

}  // namespace enginetest

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Color3B.h"
#include "engine/core/Color4B.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/OffscreenGL.h"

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
    engine::GLRenderer& renderer() const { return *m_gl->renderer(); }
    // Runs one frame and reads back what it drew.
    engine::Image drawFrame();

    testsupport::HeadlessDirector m_headless;
    std::unique_ptr<testsupport::OffscreenGL> m_gl;
};

// Straight-alpha pixels, rows from the top, made into a texture (autoreleased).
engine::Texture2D* textureOf(int width, int height, const std::vector<engine::Color4B>& pixels);
engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color);

using testsupport::pixelAt;
using testsupport::pixelIs;

}  // namespace enginetest

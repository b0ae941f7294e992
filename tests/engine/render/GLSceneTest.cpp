/*
 * Gives each test a scene drawn through GL and builds textures from plain colours. SetUp opens the
 * offscreen context and lends its renderer to the director; TearDown takes it back before the
 * context goes. drawFrame reads through m_gl, so it needs a SetUp that did not skip.
 */
#include "tests/engine/render/GLSceneTest.h"

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"

namespace enginetest {

GLSceneTest::GLSceneTest() : m_headless(kWidth, kHeight) {}

void GLSceneTest::SetUp() {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    m_gl = testsupport::OffscreenGL::open("render test", kWidth, kHeight);
    if (!m_gl) {
        GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
    }
    ASSERT_NE(m_gl->renderer(), nullptr);
    m_headless.director().setRenderer(m_gl->renderer());
}

// Runs after a skipped SetUp too, when m_gl is still null and the reset does nothing.
void GLSceneTest::TearDown() {
    m_headless.director().setRenderer(nullptr);
    m_gl.reset();
}

engine::Image GLSceneTest::drawFrame() {
    m_headless.runFrames(1);
    return *m_gl->renderer()->readFramebuffer();
}

engine::Texture2D* textureOf(int width, int height, const std::vector<engine::Color4B>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const engine::Color4B& p : pixels) {
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    }
    return engine::Texture2D::create(*engine::Image::fromRgba(width, height, std::move(bytes)));
}

engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& color) {
    return textureOf(width, height, std::vector<engine::Color4B>(static_cast<std::size_t>(width) * height, color));
}

}  // namespace enginetest

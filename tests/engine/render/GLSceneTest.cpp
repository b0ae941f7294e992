#include "tests/engine/render/GLSceneTest.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"

namespace enginetest {

GLSceneTest::GLSceneTest() : m_headless(kWidth, kHeight) {}

void GLSceneTest::SetUp() {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    engine::Window::Options options;
    options.title = "render test";
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    m_window = engine::Window::open(options);
    if (!m_window) {
        GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
    }
    m_renderer = engine::GLRenderer::create(m_window->getDrawableSize());
    ASSERT_NE(m_renderer, nullptr);
    m_headless.director().setRenderer(m_renderer.get());
}

void GLSceneTest::TearDown() {
    m_headless.director().setRenderer(nullptr);
    m_renderer.reset();
    m_window.reset();
}

engine::Image GLSceneTest::drawFrame() {
    m_headless.runFrames(1);
    return *m_renderer->readFramebuffer();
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

engine::Color4B pixelAt(const engine::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(image.height() - 1 - y) * image.width() + x) * 4;
    const auto& p = image.pixels();
    return engine::Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

::testing::AssertionResult pixelIs(const engine::Image& image, int x, int y, const engine::Color3B& expected,
                                   int tolerance) {
    const engine::Color4B got = pixelAt(image, x, y);
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    auto text = [](int r, int g, int b) {
        std::ostringstream out;
        out << '(' << r << ", " << g << ", " << b << ')';
        return out.str();
    };
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << text(got.r, got.g, got.b)
                                         << ", expected " << text(expected.r, expected.g, expected.b);
}

}  // namespace enginetest

/*
 * Gives render tests a headless window to draw in and the means to check what was drawn. A test
 * opens the window, draws through the renderer, takes the framebuffer as an image with readFrame,
 * and then checks single pixels with pixelIs, which looks them up through pixelAt.
 */
#include "tests/support/OffscreenGL.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"

namespace testsupport {

std::unique_ptr<OffscreenGL> OffscreenGL::open(const std::string& title, int width, int height) {
    engine::Window::Options options;
    options.title = title;
    options.width = width;
    options.height = height;
    options.headless = true;
    auto gl = std::unique_ptr<OffscreenGL>(new OffscreenGL());
    gl->m_window = engine::Window::open(options);
    if (!gl->m_window) {
        return nullptr;
    }
    // The renderer may be null here and the object is still returned, so callers check renderer()
    // before drawing or calling readFrame, which dereferences it.
    gl->m_renderer = engine::GLRenderer::create(gl->m_window->getDrawableSize());
    return gl;
}

engine::Image OffscreenGL::readFrame(const std::string& name) const {
    engine::Image image = *m_renderer->readFramebuffer();
    if (const char* folder = std::getenv("KZ_TEST_SCREENSHOTS")) {
        image.saveToFile(std::string(folder) + "/" + name + ".png");
    }
    return image;
}

void addColourFrame(const std::string& name, const engine::Color3B& color, int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        // Four bytes per pixel with full alpha: a 2 x 3 frame makes 24 bytes.
        pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
    }
    engine::Texture2D* texture = engine::Texture2D::create(*engine::Image::fromRgba(width, height, std::move(pixels)));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name);
}

// Rows are stored from the top while y counts from the bottom, hence the flip. In a 10 x 4 image,
// (2, 0) lies in stored row 3: (3 * 10 + 2) * 4 = byte 128. The position isn't checked, so it must
// be on the image.
engine::Color4B pixelAt(const engine::Image& image, int x, int y) {
    const size_t i =
        (static_cast<size_t>(image.height() - 1 - y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)) *
        4;
    const auto& p = image.pixels();
    return engine::Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

::testing::AssertionResult pixelIs(const engine::Image& image, int x, int y, const engine::Color3B& expected,
                                   int tolerance) {
    // Must come before pixelAt, which would index outside the pixels.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is off the frame";
    }
    const engine::Color4B got = pixelAt(image, x, y);
    // Alpha isn't compared. With a tolerance of 3, an expected 200 accepts 197 to 203.
    if (std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
        std::abs(got.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(got.r) << ", "
                                         << int(got.g) << ", " << int(got.b) << "), expected (" << int(expected.r)
                                         << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace testsupport

#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Color3B.h"
#include "engine/core/Color4B.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/window/Window.h"

namespace testsupport {

// A headless window on SDL's offscreen driver with a GL renderer for its framebuffer: what
// render tests draw into and read pixels back from.
class OffscreenGL {
public:
    // Null where the driver gives no OpenGL ES 2 context, so that the test can skip.
    static std::unique_ptr<OffscreenGL> open(const std::string& title, int width, int height);

    // Null where the renderer could not be made on the context.
    engine::GLRenderer* renderer() const { return m_renderer.get(); }
    engine::Window& window() const { return *m_window; }
    // The framebuffer as drawn; also saved as NAME.png in the folder KZ_TEST_SCREENSHOTS names,
    // so that a person can look at what a test saw.
    engine::Image readFrame(const std::string& name) const;

private:
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
};

// An opaque sprite frame of one colour, as large as its texture, put in the frame cache.
void addColourFrame(const std::string& name, const engine::Color3B& color, int width, int height);

// The pixel at (x, y), y counted up from the bottom row as scene coordinates are.
engine::Color4B pixelAt(const engine::Image& image, int x, int y);
// Every channel within tolerance; the message names the place and both colours.
::testing::AssertionResult pixelIs(const engine::Image& image, int x, int y, const engine::Color3B& expected,
                                   int tolerance = 3);

}  // namespace testsupport

#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"

namespace {

using engine::Window;
using testsupport::ScopedVariable;

TEST(WindowTest, SidesOutsideWhatSdlMakesAreRefused) {
    const struct {
        int width;
        int height;
    } sizes[] = {{0, 10}, {10, 0}, {-5, 3}, {Window::kMaxSide + 1, 10}, {10, Window::kMaxSide + 1}};
    for (const auto& size : sizes) {
        testsupport::LogCapture log;
        Window::Options options;
        options.width = size.width;
        options.height = size.height;
        options.headless = true;
        EXPECT_EQ(Window::open(options), nullptr) << size.width << "x" << size.height;
        EXPECT_TRUE(log.contains("Window: invalid size " + std::to_string(size.width) + "x" +
                                 std::to_string(size.height)));
    }
}

TEST(WindowTest, ADisplayThatCannotBeReachedGivesAnOffscreenWindow) {
    // A display number nothing serves, no Wayland compositor to fall back to.
    const ScopedVariable display("DISPLAY", ":4711");
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", "/nonexistent");
    Window::Options options;
    options.width = 32;
    options.height = 16;
    const std::unique_ptr<Window> window = Window::open(options);
    if (!window) {
        GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
    }
    EXPECT_TRUE(window->isHeadless());
    EXPECT_EQ(window->getDrawableSize(), engine::Size(32, 16));
}

}  // namespace

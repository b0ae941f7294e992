#include "engine/window/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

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

// A phone's rotation on the desktop: the offscreen surface is made anew at the new size, so
// what is drawn beyond the old one is there to read, and the application hears of it through
// the same event as for a window resized by hand.
TEST(WindowTest, AnOffscreenWindowDrawsAtItsNewSizeAfterAResize) {
    Window::Options options;
    options.width = 32;
    options.height = 16;
    options.headless = true;
    const std::unique_ptr<Window> window = Window::open(options);
    if (!window) {
        GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
    }
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(window->resize(0, 40));
        EXPECT_TRUE(log.contains("Window: invalid size 0x40"));
    }
    ASSERT_TRUE(window->resize(16, 40));
    EXPECT_EQ(window->getSize(), engine::Size(16, 40));
    EXPECT_EQ(window->getDrawableSize(), engine::Size(16, 40));

    // The new window's own events (shown, exposed) come first.
    SDL_Event event{};
    bool sizeChanged = false;
    while (!sizeChanged && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1) {
        sizeChanged = event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }
    ASSERT_TRUE(sizeChanged);
    EXPECT_EQ(event.window.data1, 16);
    EXPECT_EQ(event.window.data2, 40);

    glViewport(0, 0, 16, 40);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(10, 35, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

}  // namespace

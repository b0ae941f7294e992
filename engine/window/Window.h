#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Size.h"
#include "engine/render/UploadContext.h"

struct SDL_Window;

namespace engine {

// An SDL window with a current OpenGL ES 2 context (8-bit colour channels, an 8-bit stencil).
// Headless, or when no display is there, it is a window of SDL's offscreen driver: nothing
// shows, but drawing and reading pixels back work the same. One window at a time.
class Window {
public:
    struct Options {
        std::string title = "kzgame";
        int width = 640;
        int height = 480;
        bool headless = false;
        bool resizable = true;
        // Waits for the display's refresh on swap (ignored headless).
        bool vsync = true;
    };

    // The largest side SDL makes a window of.
    static constexpr int kMaxSide = 16384;

    // Null (after a log line) for a side outside 1..kMaxSide, or when SDL's video or a GLES2
    // context cannot be had.
    static std::unique_ptr<Window> open(const Options& options);
    // Whether an X11 or Wayland display is named (it may still be out of reach).
    static bool hasDisplay();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether it is a window of the offscreen driver (asked for, or all SDL could open).
    bool isHeadless() const { return m_headless; }
    std::uint32_t getId() const;
    SDL_Window* getSdlWindow() const { return m_window; }
    // In points, as window events and mouse positions measure it.
    Size getSize() const;
    // In pixels, what the context draws to.
    Size getDrawableSize() const;
    // Without vsync (always offscreen) it also waits until the frame is drawn.
    void swapBuffers();
    // A context sharing this one's objects, for a thread that uploads textures; null (after a
    // log line) when none can be made. Made on this window's thread, destroyed there, before
    // the window.
    std::unique_ptr<UploadContext> createUploadContext();
    // Asks for a new size in points; the window's size-changed event follows through SDL's
    // queue, as for a resize by hand. False (after a log line) for a side outside 1..kMaxSide
    // or an offscreen window that cannot be made at that size (the old one stays).
    bool resize(int width, int height);

private:
    Window(SDL_Window* window, void* context, bool headless, bool paced);
    // The offscreen driver draws to a surface of the size the window was made at, so a new
    // size needs a new window, with the same context made current on it.
    bool replaceOffscreen(int width, int height);

    SDL_Window* m_window;
    void* m_context;
    bool m_headless;
    // Whether swaps wait for the display's refresh, which keeps the frames in flight few.
    bool m_paced;
};

}  // namespace engine

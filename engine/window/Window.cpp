/*
 * Opens the game's window with its OpenGL ES 2 context and keeps the two together until
 * destruction. Window::open tries the display first, falls back to SDL's offscreen driver when
 * that fails, and records in the Window which driver it got and whether swaps are paced by vsync.
 * Those two flags steer everything later: the clipboard hookup, the wait in swapBuffers, and
 * whether resize asks SDL for a new size or replaces the window. SDL's video is started by openOn
 * and shut down by the destructor.
 */
#include "engine/window/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/platform/SystemClipboard.h"
#include "engine/render/DriverAllocations.h"
#include "engine/window/SharedGLContext.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// A variable that is set but empty counts as not named, so DISPLAY="" alone does not choose a
// display.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Runs between starting SDL's video, which resets these attributes, and creating the window, which
// picks its pixel format from them. Sizes are requests, so open reads the stencil depth back.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// SDL's video with a window and a current context on the chosen driver; false (and nothing
// left open) when one of them fails.
bool openOn(bool offscreen, const Window::Options& options, SDL_Window*& window, SDL_GLContext& context,
            std::string& error) {
    if (offscreen) {
        // Above SDL_VIDEODRIVER too: headless means no display, whatever the environment names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    } else {
        // Drops the override an earlier headless open may have left in this process, so the
        // environment's or SDL's own choice applies again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // The GLES library we link resolves through EGL, so the context must come from EGL too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!offscreen) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0) {
        error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
    } else {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        // An ES context's version string starts with "OpenGL ES"; a desktop one starts with its
        // number, such as "4.6", and is refused even though the context was created.
        if (version == nullptr || std::strncmp(version, "OpenGL ES", 9) != 0) {
            error = std::string("the context is not OpenGL ES: ") + (version ? version : "no version");
        }
    }
    // The text doubles as the failure flag, so error must arrive empty: leftover text would tear
    // down a good context. Teardown runs in reverse order of creation and nulls both pointers,
    // which open relies on.
    if (!error.empty()) {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Both ends are included: 1 and 16384 pass, 0 and 16385 do not.
bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= Window::kMaxSide && height <= Window::kMaxSide;
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

bool Window::hasDisplay() {
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::open(const Options& options) {
    if (!validSize(options.width, options.height)) {
        log("Window: invalid size " + sizeText(options.width, options.height));
        return nullptr;
    }
    // The driver keeps some of what it allocates for the whole run.
    const DriverAllocations driver;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    bool offscreen = options.headless || !hasDisplay();
    // A second try happens only when the first was on a display. Its return value is not needed,
    // because a failed openOn leaves window null and its reason in error, which the next check
    // reads.
    if (!openOn(offscreen, options, window, context, error) && !offscreen) {
        log("Window: " + error + "; drawing offscreen");
        error.clear();
        offscreen = true;
        openOn(offscreen, options, window, context, error);
    }
    if (window == nullptr) {
        log("Window: " + error);
        return nullptr;
    }
    // With a display named but out of reach, SDL goes on to the offscreen driver by itself.
    offscreen = offscreen || std::strcmp(SDL_GetCurrentVideoDriver(), kOffscreenDriver) == 0;
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    // Only a warning: the window is still returned and used with fewer bits.
    if (stencilBits < 8) {
        log("Window: only " + std::to_string(stencilBits) + " stencil bits; clipping may be incomplete");
    }
    // The tests short-circuit, so the swap interval is asked for only with vsync wanted on a real
    // display. If the driver refuses it, paced is false, the interval is set to 0 and swapBuffers
    // waits with glFinish instead.
    const bool paced = options.vsync && !offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!paced) {
        SDL_GL_SetSwapInterval(0);
    }
    return std::unique_ptr<Window>(new Window(window, context, offscreen, paced));
}

Window::Window(SDL_Window* window, void* context, bool headless, bool paced)
    : m_window(window), m_context(context), m_headless(headless), m_paced(paced) {
    // On a display, copied text reaches the system's clipboard; offscreen there is none.
    if (!m_headless) {
        SystemClipboard::getInstance().attach([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                                              []() {
                                                  // SDL hands over a buffer the caller must free, so
                                                  // the text is copied into a string before SDL_free.
                                                  char* text = SDL_GetClipboardText();
                                                  std::string copy = text != nullptr ? text : "";
                                                  SDL_free(text);
                                                  return copy;
                                              });
    }
}

// The clipboard functions call into SDL's video, so they are detached before it shuts down. The
// context goes before the window it was made for.
Window::~Window() {
    if (!m_headless) {
        SystemClipboard::getInstance().detach();
    }
    const DriverAllocations driver;
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::getId() const {
    return SDL_GetWindowID(m_window);
}

Size Window::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

Size Window::getDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(m_window);
    // Nothing else makes the loop wait for the driver here: Mesa would queue frame after
    // frame, and a long offscreen run would grow without bound.
    if (!m_paced) {
        glFinish();
    }
}

std::unique_ptr<UploadContext> Window::createUploadContext() {
    return SharedGLContext::create(m_window, m_context);
}

bool Window::resize(int width, int height) {
    if (!validSize(width, height)) {
        log("Window: invalid size " + sizeText(width, height));
        return false;
    }
    if (m_headless) {
        return replaceOffscreen(width, height);
    }
    // True here means only that the size was asked for; the window manager may settle on another,
    // so read the result from getSize once the event arrives.
    SDL_SetWindowSize(m_window, width, height);
    return true;
}

// The new window is made and bound before the old one is destroyed, so a failure at either step
// can return to the old one. The attributes from requestContext still hold in SDL, which gives the
// new window the same format as the context.
bool Window::replaceOffscreen(int width, int height) {
    const DriverAllocations driver;
    SDL_Window* next = SDL_CreateWindow(SDL_GetWindowTitle(m_window), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_OPENGL);
    if (next == nullptr || SDL_GL_MakeCurrent(next, m_context) != 0) {
        log("Window: cannot draw offscreen at " + sizeText(width, height) + ": " + SDL_GetError());
        if (next != nullptr) {
            SDL_DestroyWindow(next);
        }
        // A failed switch may leave the context unbound, so it is bound to the old window again
        // before returning.
        SDL_GL_MakeCurrent(m_window, m_context);
        return false;
    }
    // From here on a pointer from getSdlWindow or an id from getId taken earlier is stale.
    SDL_DestroyWindow(m_window);
    m_window = next;
    // The size change is announced by hand, under the new window's id, because no existing window
    // was resized. After resize(800, 600) the event carries 800 in data1 and 600 in data2.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.windowID = SDL_GetWindowID(m_window);
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
    return true;
}

}  // namespace engine

/*
 * Makes a second OpenGL context that shares objects with the window's own, backed by a hidden
 * one-pixel window. create borrows the calling thread's current context for the sharing and then
 * gives it back. Another thread afterwards brackets its GL work with makeCurrent and release, and
 * the destructor deletes context and hidden window together.
 */
#include "engine/window/SharedGLContext.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/render/DriverAllocations.h"

namespace engine {

std::unique_ptr<SharedGLContext> SharedGLContext::create(SDL_Window* window, void* windowContext) {
    const DriverAllocations driver;
    SDL_Window* surface = SDL_CreateWindow("uploads", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (surface == nullptr) {
        log(std::string("SharedGLContext: no window for it: ") + SDL_GetError());
        return nullptr;
    }
    // SDL shares with whichever context is current at creation. The attribute is global, so it
    // returns to 0 or contexts made later would share too.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(surface);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making it makes it current here; the window's context is this thread's again.
    SDL_GL_MakeCurrent(window, windowContext);
    if (context == nullptr) {
        log(std::string("SharedGLContext: no shared context: ") + SDL_GetError());
        SDL_DestroyWindow(surface);
        return nullptr;
    }
    return std::unique_ptr<SharedGLContext>(new SharedGLContext(surface, context));
}

SharedGLContext::~SharedGLContext() {
    const DriverAllocations driver;
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_surface);
}

bool SharedGLContext::makeCurrent() {
    return SDL_GL_MakeCurrent(m_surface, m_context) == 0;
}

// Acts on the calling thread's binding, so it belongs on the thread that called makeCurrent.
void SharedGLContext::release() {
    SDL_GL_MakeCurrent(m_surface, nullptr);
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/render/UploadContext.h"

struct SDL_Window;

namespace engine {

// A context sharing the objects of a window's, current on another thread through a hidden
// window of its own (a surface can be current on one thread only).
class SharedGLContext : public UploadContext {
public:
    // With the window's context current on the calling (main) thread, which it stays.
    // Null (after a log line) when SDL cannot make one.
    static std::unique_ptr<SharedGLContext> create(SDL_Window* window, void* windowContext);
    ~SharedGLContext() override;
    SharedGLContext(const SharedGLContext&) = delete;
    SharedGLContext& operator=(const SharedGLContext&) = delete;

    bool makeCurrent() override;
    void release() override;

private:
    SharedGLContext(SDL_Window* surface, void* context) : m_surface(surface), m_context(context) {}

    SDL_Window* m_surface;
    void* m_context;
};

}  // namespace engine

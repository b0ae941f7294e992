#pragma once

namespace engine {

// A second GL context that shares its objects (textures) with the renderer's, for uploading
// on another thread. Made and destroyed on the main thread; made current and released on the
// thread that uses it.
class UploadContext {
public:
    virtual ~UploadContext() = default;

    // False when it cannot be current on the calling thread.
    virtual bool makeCurrent() = 0;
    virtual void release() = 0;
};

}  // namespace engine

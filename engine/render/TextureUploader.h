#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/UploadContext.h"
#include "engine/scheduler/WorkerThread.h"

namespace engine {

// Fills texture objects on a thread of its own, through a context that shares them with the
// renderer's, so that the driver's work for a large picture does not hold the frame. An
// upload is done (and visible to the renderer's context once it binds the texture again) when
// its future is ready.
class TextureUploader {
public:
    // Null (after a log line) without a context, or when it cannot be current on the thread.
    static std::unique_ptr<TextureUploader> start(std::unique_ptr<UploadContext> context);
    // Waits for the uploads asked for, then lets the context go.
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // RGBA pixels, rows from the top, into the texture object, which gets that size.
    std::shared_future<void> upload(GLuint texture, int width, int height, std::vector<std::uint8_t> pixels);

private:
    explicit TextureUploader(std::unique_ptr<UploadContext> context);

    std::unique_ptr<UploadContext> m_context;
    // Before the context goes, its thread is done with it.
    WorkerThread m_thread;
};

}  // namespace engine

/*
 * Runs texture uploads as jobs on one worker thread that owns the second GL context while it is
 * current. start makes the context current there before handing the uploader out, upload queues a
 * job and returns its future, and the destructor queues the release behind the remaining jobs.
 */
#include "engine/render/TextureUploader.h"

#include "engine/Log.h"
#include "engine/render/DriverAllocations.h"

namespace engine {

std::unique_ptr<TextureUploader> TextureUploader::start(std::unique_ptr<UploadContext> context) {
    if (!context) {
        log("TextureUploader: no context to upload with; textures upload when first drawn");
        return nullptr;
    }
    std::unique_ptr<TextureUploader> uploader(new TextureUploader(std::move(context)));
    std::promise<bool> current;
    std::future<bool> made = current.get_future();
    // makeCurrent must run on the worker, because a GL context is current per thread. The promise
    // is captured by reference, and the wait below keeps it in scope until the job has answered.
    uploader->m_thread.post([context = uploader->m_context.get(), &current] {
        const DriverAllocations driver;
        current.set_value(context->makeCurrent());
    });
    if (!made.get()) {
        log("TextureUploader: its context cannot be current on its thread; textures upload when first drawn");
        return nullptr;
    }
    return uploader;
}

TextureUploader::TextureUploader(std::unique_ptr<UploadContext> context) : m_context(std::move(context)) {}

TextureUploader::~TextureUploader() {
    // The context has to be released on the thread where it is current, and before m_context is
    // destroyed, hence the wait.
    m_thread.post([context = m_context.get()] { context->release(); });
    m_thread.waitUntilIdle();
}

std::shared_future<void> TextureUploader::upload(GLuint texture, int width, int height,
                                                 std::vector<std::uint8_t> pixels) {
    // The job outlives this call, so it shares ownership of the promise. A promise itself can only
    // be moved.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = done->get_future().share();
    m_thread.post([texture, width, height, pixels = std::move(pixels), done] {
        const DriverAllocations driver;
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Reads width * height * 4 bytes, so a 64 by 32 picture needs 8192 in pixels.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        // Done in this context before the renderer's may read it.
        glFinish();
        done->set_value();
    });
    return future;
}

}  // namespace engine

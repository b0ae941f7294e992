#pragma once

#include <GLES2/gl2.h>

#include <future>
#include <memory>

namespace engine {

class Texture2D;
class TextureUploader;

// The GL side of one Texture2D, kept in its renderer slot: the texture object with the pixel
// revision it holds (or is being filled with on an uploader's thread), and, once something
// draws into it, a framebuffer with a stencil buffer. The GL objects are deleted with it,
// unless the context that made them is gone by then.
class GLTexture {
public:
    // context: alive exactly as long as the GL context these objects belong to; maxSize: the
    // largest side it takes.
    GLTexture(std::weak_ptr<const void> context, int maxSize);
    ~GLTexture();
    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    bool belongsTo(const std::shared_ptr<const void>& context) const;
    GLuint getId() const { return m_texture; }

    // Brings the GL texture up to the pixels' revision (binding it when it uploads), releasing
    // the texture's pixels when its file can give them again. False for a texture larger than
    // the context takes, logged once, and for one whose pixels cannot be read again.
    bool sync(const Texture2D& texture);
    // Hands the pixels of a texture its file can give again to the uploader's thread (sync
    // waits for them there); false, doing nothing, for any other texture, one larger than the
    // context takes, or one already uploaded.
    bool syncInBackground(const Texture2D& texture, TextureUploader& uploader);
    // After reading the drawn pixels back into the texture: the GL side holds that revision.
    void markSynced(const Texture2D& texture);
    // The framebuffer that draws into this texture (synced first); 0 (after a log line) when
    // the driver cannot draw into it.
    GLuint framebuffer(const Texture2D& texture);

private:
    // False (refusing it for good, after a log line) for a texture larger than the context takes.
    bool fits(const Texture2D& texture);

    std::weak_ptr<const void> m_context;
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    GLuint m_stencil = 0;
    int m_maxSize;
    bool m_allocated = false;
    bool m_refused = false;
    bool m_framebufferFailed = false;
    unsigned m_revision = 0;
    // An upload under way on the uploader's thread.
    std::shared_future<void> m_pending;
};

}  // namespace engine

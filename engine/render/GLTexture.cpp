/*
 * Keeps one GL texture in step with a Texture2D by comparing revision numbers, uploading only when
 * they differ. The first upload may run on the uploader's thread; sync waits for it before
 * trusting the recorded revision, and framebuffer goes through sync, so drawing into the texture
 * waits too. Refusals, of a texture or of its framebuffer, are remembered and not tried again.
 */
#include "engine/render/GLTexture.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/TextureUploader.h"
#include "engine/resources/Texture2D.h"

namespace engine {

GLTexture::GLTexture(std::weak_ptr<const void> context, int maxSize)
    : m_context(std::move(context)), m_maxSize(maxSize) {
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Any size works without mipmaps and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLTexture::~GLTexture() {
    // The uploader fills m_texture by name, so the name must not be deleted until that is done;
    // this wait comes before the context check.
    if (m_pending.valid()) {
        m_pending.wait();
    }
    // With the context gone its names mean nothing, and deleting them could hit equal names in
    // another context.
    if (m_context.expired()) {
        return;
    }
    if (m_framebuffer != 0) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
    }
    glDeleteTextures(1, &m_texture);
}

// Compares ownership, not addresses: this works after the context has expired, and a later context
// at the same address does not match.
bool GLTexture::belongsTo(const std::shared_ptr<const void>& context) const {
    return !m_context.owner_before(context) && !context.owner_before(m_context);
}

bool GLTexture::fits(const Texture2D& texture) {
    // The limit itself fits: with a maximum of 4096, 4096x4096 passes and 4097x1 is refused.
    if (texture.getPixelsWide() <= m_maxSize && texture.getPixelsHigh() <= m_maxSize) {
        return true;
    }
    log("GLTexture: a " + std::to_string(texture.getPixelsWide()) + "x" + std::to_string(texture.getPixelsHigh()) +
        " texture is larger than the " + std::to_string(m_maxSize) + " pixels the driver takes; not drawn");
    m_refused = true;
    return false;
}

bool GLTexture::syncInBackground(const Texture2D& texture, TextureUploader& uploader) {
    if (m_allocated || m_refused || !fits(texture)) {
        return false;
    }
    // An empty result changes no state here, so a later sync can still upload the ordinary way.
    std::vector<std::uint8_t> pixels = texture.handOverPixels();
    if (pixels.empty()) {
        return false;
    }
    m_pending = uploader.upload(m_texture, texture.getPixelsWide(), texture.getPixelsHigh(), std::move(pixels));
    // Set while the upload may still be running; m_pending is what tells sync to wait.
    m_allocated = true;
    m_revision = texture.getRevision();
    return true;
}

bool GLTexture::sync(const Texture2D& texture) {
    if (m_pending.valid()) {
        m_pending.wait();
        m_pending = {};
    }
    // The revision alone is not enough: m_revision starts at 0, which could match a texture never
    // uploaded.
    if (m_allocated && m_revision == texture.getRevision()) {
        return true;
    }
    if (m_refused || !fits(texture)) {
        return false;
    }
    const std::vector<std::uint8_t>& held = texture.getPixels();
    if (held.empty()) {
        // Its file could not give the pixels again (and said why): nothing to show.
        m_refused = true;
        return false;
    }
    const DriverAllocations driver;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Rows from the top go in first, so texture coordinate 0 is the picture's top row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* pixels = held.data();
    // Later uploads refill the existing storage, so the size must still be the one it was
    // allocated with; a framebuffer attached to it stays valid.
    if (m_allocated) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.getPixelsWide(), texture.getPixelsHigh(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.getPixelsWide(), texture.getPixelsHigh(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
        m_allocated = true;
    }
    m_revision = texture.getRevision();
    // The driver holds them now; what a file can give again need not stay in memory twice.
    texture.releasePixels();
    return true;
}

// Without this the next sync would see a newer revision and upload the very pixels just read back.
void GLTexture::markSynced(const Texture2D& texture) {
    m_revision = texture.getRevision();
}

// Test the result for 0 before binding, since 0 names the default framebuffer. The first call
// leaves the new framebuffer bound, while later calls only return its name.
GLuint GLTexture::framebuffer(const Texture2D& texture) {
    if (!sync(texture) || m_framebufferFailed) {
        return 0;
    }
    if (m_framebuffer != 0) {
        return m_framebuffer;
    }
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    // ES 2 needs all attachments to be of one size, so the stencil takes the texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.getPixelsWide(), texture.getPixelsHigh());
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GLTexture: cannot draw into a " + std::to_string(texture.getPixelsWide()) + "x" +
            std::to_string(texture.getPixelsHigh()) + " texture (framebuffer status " + std::to_string(status) + ")");
        // Deleting the bound framebuffer puts the binding back to 0, not to whatever was bound
        // before the call.
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
        m_framebuffer = 0;
        m_stencil = 0;
        m_framebufferFailed = true;
    }
    return m_framebuffer;
}

}  // namespace engine

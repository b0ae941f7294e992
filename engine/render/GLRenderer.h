#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/render/BatchQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/VertexBatch.h"
#include "engine/resources/Image.h"

namespace engine {

class GLTexture;
class Texture2D;
class TextureUploader;
class UploadContext;

// Draws through OpenGL ES 2 into the current context. Submissions that share texture,
// program and blend state (and, for lines, the width) go out as one draw call, when nothing
// submitted between them overlaps the later ones (see BatchQueue); a batch whose vertices are
// all white is drawn without colours.
// Colours arrive premultiplied; textures are uploaded on first use and again when their
// pixels change. The frame maps the design resolution onto the view's viewport; a render
// target maps its texture's pixels one to one, and when it is popped its pixels are read back
// into the texture, so the texture's own pixels always show what was drawn. Clipping nests
// (one stencil bit a level, scissors intersect) separately in each target. Works between
// frames too (render textures drawn from an update).
class GLRenderer : public Renderer {
public:
    // Needs a current GLES2 context, which must outlive the renderer; null (after a log line)
    // when the programs cannot be built.
    static std::unique_ptr<GLRenderer> create(const Size& framebufferSize);
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // From then on, a picture prepared before its first draw uploads on a thread of its own
    // through this context (which shares the renderer's objects); false (uploading on the
    // main thread as before) when the context cannot be used.
    bool uploadInBackground(std::unique_ptr<UploadContext> context);

    // The default framebuffer (the window's drawable) in pixels; the view's frame maps onto it.
    void setFramebufferSize(const Size& size);
    const Size& getFramebufferSize() const { return m_framebufferSize; }

    void beginFrame(const Color4F& clearColor) override;
    void endFrame() override;
    void drawQuads(const QuadsCommand& command) override;
    void drawTriangles(const TrianglesCommand& command) override;
    void drawLines(const LinesCommand& command) override;
    void drawCustom(const std::function<void()>& draw) override;
    void pushStencil(float alphaThreshold, bool inverted) override;
    void beginStencilContent() override;
    void popStencil() override;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    void pushRenderTarget(Texture2D* target, const Color4F* clearColor) override;
    void popRenderTarget() override;
    void prepareTexture(const Texture2D& texture) override;
    // Draw calls and vertices of the last finished frame (render targets included).
    unsigned getDrawnBatches() const override { return m_lastDrawCalls; }
    unsigned getDrawnVertices() const override { return m_lastVertices; }
    // The largest texture side the driver takes.
    int getMaxTextureSize() const { return m_maxTextureSize; }

    // The default framebuffer as drawn so far (read it before the swap): rows from the top,
    // opaque. Empty when there is nothing to read.
    std::optional<Image> readFramebuffer();

private:
    enum Program { Textured, Colored, TexturedAlphaTest, ColoredAlphaTest, TexturedWhite, kProgramCount };

    struct StencilLevel {
        float alphaThreshold = 1.0f;
        bool inverted = false;
        bool writingMask = true;
        // False past the stencil's bits: the level clips nothing and its mask draws nothing.
        bool usable = true;
    };

    // Where drawing goes: the frame, or a texture between push and pop.
    struct Target {
        Texture2D* texture = nullptr;
        GLuint framebuffer = 0;
        // False for a texture the driver cannot draw into: what is drawn there is dropped.
        bool usable = true;
        // Pixels of the framebuffer that the design rectangle covers.
        Rect viewport;
        Size design;
        // Texture rows run from the top, so a texture target turns y over.
        bool flipped = false;
        int stencilBits = 0;
        std::vector<Rect> scissors;  // in framebuffer pixels, each inside the one before
        std::vector<StencilLevel> stencils;
    };

    explicit GLRenderer(std::array<std::unique_ptr<ShaderProgram>, kProgramCount> programs);

    void setUpFrameTarget();
    void applyTarget();
    void applyScissor();
    void applyStencil();
    // The level whose mask is being drawn: the latest usable one still taking its mask (a
    // stencil may itself be clipped, by levels pushed after its own); -1 for none.
    int maskLevel() const;
    // Draws every batch gathered so far.
    void flush();
    void drawBatch(const VertexBatch& batch);
    // False while what is drawn now would be dropped.
    bool accepting() const;
    // The batch state of a submission; empty when it cannot be drawn.
    std::optional<BatchState> stateFor(BatchState::Primitive primitive, const Texture2D* texture, ShaderKind shader,
                                       const BlendFunc& blend, float lineWidth);
    // The batch a draw of that state and that many vertices (at most a batch's room) goes to;
    // bounds() tells where the draw lands, asked only when more than one batch is open.
    template <class Bounds>
    VertexBatch& batchFor(const BatchState& state, std::size_t vertices, const Bounds& bounds);
    // What a line drawn that wide may touch beyond its end points, in world units.
    float lineMargin(float lineWidth) const;
    // The texture's GL side for this renderer, made when missing.
    GLTexture& slotFor(const Texture2D& texture);
    // Synced to its pixels; null when it cannot be drawn.
    GLTexture* glTextureFor(const Texture2D& texture);
    Rect toFramebufferPixels(const Rect& worldRect) const;
    void resetTargets(const char* where);
    Target& target() { return m_targets.back(); }
    const Target& target() const { return m_targets.back(); }

    std::array<std::unique_ptr<ShaderProgram>, kProgramCount> m_programs;
    // Alive exactly as long as this renderer: textures check it before deleting GL objects.
    std::shared_ptr<const void> m_context;
    GLuint m_vertexBuffer = 0;
    GLuint m_colorBuffer = 0;
    GLuint m_indexBuffer = 0;
    // The indices of as many quads as a batch holds, made once.
    GLuint m_quadIndexBuffer = 0;
    GLint m_maxTextureSize = 0;
    int m_stencilBits = 0;
    Size m_framebufferSize;
    std::vector<Target> m_targets;
    BatchQueue m_batches;
    // The last textured draw of this frame and the state it got: a run of draws of one texture
    // syncs it and works out its state once. The texture is held so its address stays its own.
    struct LastTexturedDraw {
        RefPtr<Texture2D> texture;
        unsigned revision = 0;
        ShaderKind shader = ShaderKind::PositionTextureColor;
        BlendFunc blend;
        unsigned clipping = 0;
        BatchState state;
    };
    LastTexturedDraw m_lastTexturedDraw;
    // The batch that draw went to, while it is the only one open: the next draw of the same
    // picture joins it at once (nothing lies between), for as long as it has room.
    VertexBatch* m_lastQuads = nullptr;
    // Counts the changes of target and stencil, which a draw's program depends on.
    unsigned m_clipping = 0;
    unsigned m_drawCalls = 0;
    unsigned m_vertices = 0;
    unsigned m_lastDrawCalls = 0;
    unsigned m_lastVertices = 0;
    // Last, so its thread is done with the shared objects before anything else goes.
    std::unique_ptr<TextureUploader> m_uploader;
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/core/Color4F.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawCommands.h"

namespace engine {

class Texture2D;

// The draw interface nodes submit to while the director visits the scene. Submissions
// arrive in draw order (back to front); a renderer may batch consecutive ones that share
// texture, blend and shader, but must keep that order.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4F& clearColor) = 0;
    virtual void endFrame() = 0;

    virtual void drawQuads(const QuadsCommand& command) = 0;
    virtual void drawTriangles(const TrianglesCommand& command) = 0;
    virtual void drawLines(const LinesCommand& command) = 0;
    // Runs after everything submitted before it and before everything after it
    // (for code that draws with the graphics API directly).
    virtual void drawCustom(const std::function<void()>& draw) = 0;

    // Stencil clipping: after pushStencil, submissions write the mask only (pixels with
    // alpha above alphaThreshold); after beginStencilContent they draw where the mask is
    // set (or, when inverted, where it is not); popStencil restores the enclosing state.
    // Stencils nest.
    virtual void pushStencil(float alphaThreshold, bool inverted) = 0;
    virtual void beginStencilContent() = 0;
    virtual void popStencil() = 0;

    // Rectangular clipping in world (design) space, intersected with the enclosing one.
    virtual void pushScissor(const Rect& worldRect) = 0;
    virtual void popScissor() = 0;

    // Redirects drawing into the texture until the matching pop; clearColor, when given,
    // clears it first. The texture's size is the target's size in pixels.
    virtual void pushRenderTarget(Texture2D* target, const Color4F* clearColor) = 0;
    virtual void popRenderTarget() = 0;

    // Readies a texture before its first draw, e.g. when it has just been loaded: a GL renderer
    // uploads it (releasing the pixels its file can give again). Nothing by default.
    virtual void prepareTexture(const Texture2D& texture) { static_cast<void>(texture); }

    // Figures of the last finished frame.
    virtual unsigned getDrawnBatches() const = 0;
    virtual unsigned getDrawnVertices() const = 0;
};

}  // namespace engine

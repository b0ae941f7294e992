/*
 * Declares a renderer that needs no graphics context: submissions end up as numbers in one Counts
 * value, which tests read through counts(). The running counts and the figures of the last
 * finished frame are held separately.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; counts what was submitted so tests can see what a frame drew.
// Every submission counts as one batch.
class NullRenderer : public Renderer {
public:
    // Default values make Counts() the cleared state that beginFrame and reset assign.
    struct Counts {
        unsigned frames = 0;
        unsigned quadCommands = 0;
        unsigned quads = 0;
        unsigned triangleCommands = 0;
        unsigned lineCommands = 0;
        unsigned customCommands = 0;
        unsigned vertices = 0;
        // Depths are signed so that a pop without a push shows as -1 and does not wrap to a huge
        // value.
        int stencilDepth = 0;
        int scissorDepth = 0;
        int renderTargetDepth = 0;
    };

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
    unsigned getDrawnBatches() const override { return m_lastBatches; }
    unsigned getDrawnVertices() const override { return m_lastVertices; }

    // Counts since the last beginFrame (frames: since construction or reset).
    const Counts& counts() const { return m_counts; }
    const Color4F& lastClearColor() const { return m_clearColor; }
    void reset();

private:
    void unbalanced(const char* what);

    Counts m_counts;
    Color4F m_clearColor;
    // Written by endFrame, so the getters keep giving the finished frame while the next one is
    // being counted.
    unsigned m_lastBatches = 0;
    unsigned m_lastVertices = 0;
};

}  // namespace engine

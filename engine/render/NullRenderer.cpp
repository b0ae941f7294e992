/*
 * Keeps tallies in place of drawing. beginFrame clears the figures of the previous frame, the draw
 * calls add to m_counts, and endFrame copies the batch and vertex totals into the figures the
 * getters report. Push and pop calls move only signed depth counters, which must be back at zero
 * when the frame ends. An imbalance is logged and execution goes on.
 */
#include "engine/render/NullRenderer.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void NullRenderer::beginFrame(const Color4F& clearColor) {
    // The frame total is carried over the wipe. Everything else restarts at zero, the depths
    // included, so an imbalance in one frame is not reported again in the next.
    const unsigned frames = m_counts.frames;
    m_counts = Counts();
    m_counts.frames = frames;
    m_clearColor = clearColor;
}

void NullRenderer::endFrame() {
    ++m_counts.frames;
    // Two quad commands, one line command and one custom draw make 4 batches, however many quads
    // each command held.
    m_lastBatches = m_counts.quadCommands + m_counts.triangleCommands + m_counts.lineCommands + m_counts.customCommands;
    m_lastVertices = m_counts.vertices;
    if (m_counts.stencilDepth != 0 || m_counts.scissorDepth != 0 || m_counts.renderTargetDepth != 0) {
        unbalanced("frame");
    }
}

void NullRenderer::drawQuads(const QuadsCommand& command) {
    ++m_counts.quadCommands;
    m_counts.quads += static_cast<unsigned>(command.quadCount);
    // Four corners a quad: a command of 5 quads adds 20 vertices.
    m_counts.vertices += static_cast<unsigned>(command.quadCount * 4);
}

void NullRenderer::drawTriangles(const TrianglesCommand& command) {
    ++m_counts.triangleCommands;
    m_counts.vertices += static_cast<unsigned>(command.vertexCount);
}

void NullRenderer::drawLines(const LinesCommand& command) {
    ++m_counts.lineCommands;
    m_counts.vertices += static_cast<unsigned>(command.vertexCount);
}

void NullRenderer::drawCustom(const std::function<void()>& draw) {
    ++m_counts.customCommands;
    // An empty function still counts as a batch. A callable one is really run, so whatever it
    // submits to this renderer is counted too.
    if (draw) {
        draw();
    }
}

void NullRenderer::pushStencil(float, bool) { ++m_counts.stencilDepth; }

void NullRenderer::beginStencilContent() {}

void NullRenderer::popStencil() {
    // The depth is left negative after the log line: one pop too many gives -1, and endFrame then
    // reports the frame as well unless a later push evens it out.
    if (--m_counts.stencilDepth < 0) {
        unbalanced("stencil");
    }
}

void NullRenderer::pushScissor(const Rect&) { ++m_counts.scissorDepth; }

void NullRenderer::popScissor() {
    if (--m_counts.scissorDepth < 0) {
        unbalanced("scissor");
    }
}

void NullRenderer::pushRenderTarget(Texture2D*, const Color4F*) { ++m_counts.renderTargetDepth; }

void NullRenderer::popRenderTarget() {
    if (--m_counts.renderTargetDepth < 0) {
        unbalanced("render target");
    }
}

void NullRenderer::reset() {
    m_counts = Counts();
    m_lastBatches = 0;
    m_lastVertices = 0;
}

void NullRenderer::unbalanced(const char* what) {
    log(std::string("Error: unbalanced push/pop in ") + what);
}

}  // namespace engine

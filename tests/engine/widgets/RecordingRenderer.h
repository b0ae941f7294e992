/*
 * Stands in for a real renderer in widget tests: nothing is drawn, and the drawing and state
 * overrides append a text entry to calls, so a test can compare the whole sequence with one
 * expected list. Quads are also kept with world positions, and scissor rectangles with their
 * values. The public vectors only grow in this class; WidgetTest::drawFrame clears calls and quads
 * before it runs a frame.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace enginetest {

// Keeps what nodes submit: quads with their transforms applied, and the order of every call.
class RecordingRenderer : public engine::Renderer {
public:
    struct DrawnQuads {
        // Borrowed from the command; the record does not keep the texture alive.
        const engine::Texture2D* texture;
        std::vector<engine::Quad> worldQuads;
    };

    void beginFrame(const engine::Color4F&) override { calls.push_back("beginFrame"); }
    void endFrame() override { calls.push_back("endFrame"); }
    void drawQuads(const engine::QuadsCommand& command) override {
        calls.push_back("quads");
        DrawnQuads drawn{command.texture, {}};
        for (std::size_t i = 0; i < command.quadCount; ++i) {
            engine::Quad quad = command.quads[i];
            // The pointers lead into the local copy, so the submitter's quads stay unchanged.
            for (engine::Vertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
                vertex->position = command.transform.apply(vertex->position);
            }
            drawn.worldQuads.push_back(quad);
        }
        quads.push_back(drawn);
    }
    void drawTriangles(const engine::TrianglesCommand& command) override {
        // Six indices give "triangles 2".
        calls.push_back("triangles " + std::to_string(command.indexCount / 3));
    }
    void drawLines(const engine::LinesCommand& command) override {
        calls.push_back("lines " + std::to_string(command.vertexCount / 2));
    }
    void drawCustom(const std::function<void()>& draw) override {
        calls.push_back("custom");
        // Runs after the entry is added, so renderer calls made inside draw are listed after
        // "custom".
        draw();
    }
    void pushStencil(float alphaThreshold, bool inverted) override {
        // std::to_string writes six decimals: a threshold of 0.5 reads "pushStencil 0.500000".
        calls.push_back("pushStencil " + std::to_string(alphaThreshold) + (inverted ? " inverted" : ""));
    }
    void beginStencilContent() override { calls.push_back("beginStencilContent"); }
    void popStencil() override { calls.push_back("popStencil"); }
    void pushScissor(const engine::Rect& rect) override {
        scissors.push_back(rect);
        calls.push_back("pushScissor");
    }
    void popScissor() override { calls.push_back("popScissor"); }
    void pushRenderTarget(engine::Texture2D*, const engine::Color4F* clearColor) override {
        calls.push_back(clearColor ? "pushRenderTarget clear" : "pushRenderTarget");
    }
    void popRenderTarget() override { calls.push_back("popRenderTarget"); }
    unsigned getDrawnBatches() const override { return 0; }
    unsigned getDrawnVertices() const override { return 0; }

    std::vector<std::string> calls;
    std::vector<DrawnQuads> quads;
    // Rectangles in push order; popScissor takes none of them out.
    std::vector<engine::Rect> scissors;
};

}  // namespace enginetest

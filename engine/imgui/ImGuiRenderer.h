#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Vertex.h"
#include "engine/resources/Texture2D.h"

struct ImDrawData;

namespace engine {

class Renderer;

// Draws Dear ImGui's draw data through the engine's renderer, so the overlay is batched,
// clipped and counted like every other drawing. The GUI's space is the design resolution with
// y down from the top edge; the renderer's world has y up.
class ImGuiRenderer {
public:
    // Builds the current GUI context's font atlas into a texture and hands it to the atlas.
    bool createFontTexture();
    const Texture2D* getFontTexture() const { return m_fontTexture.get(); }

    void render(Renderer& renderer, const ImDrawData& data, float designHeight);

private:
    RefPtr<Texture2D> m_fontTexture;
    // Reused from frame to frame: a command's vertices and indices in the renderer's form.
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace engine

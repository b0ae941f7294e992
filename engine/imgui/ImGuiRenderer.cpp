/*
 * Converts Dear ImGui's output into the engine's own textures and triangle commands.
 * createFontTexture needs a current GUI context and has to succeed before text is drawn, since it
 * gives the atlas the texture pointer that later comes back in the draw commands. render then
 * walks the draw lists in order and issues a scissored triangle batch for each command that has
 * something to show. Both steps convert colours to premultiplied alpha.
 */
#include "engine/imgui/ImGuiRenderer.h"

#include <algorithm>

#include <imgui.h>

#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The GUI's colours are straight alpha; the renderer takes vertex colours premultiplied.
Color4B premultiplied(ImU32 colour) {
    // The IM_COL32 shifts follow the channel order ImGui was built with. Division truncates: a
    // channel of 200 at alpha 128 becomes 25600 / 255 = 100.
    const auto channel = [colour](int shift) { return static_cast<unsigned>((colour >> shift) & 0xFF); };
    const unsigned alpha = channel(IM_COL32_A_SHIFT);
    const auto times = [alpha](unsigned value) { return static_cast<std::uint8_t>(value * alpha / 255); };
    return Color4B(times(channel(IM_COL32_R_SHIFT)), times(channel(IM_COL32_G_SHIFT)),
                   times(channel(IM_COL32_B_SHIFT)), static_cast<std::uint8_t>(alpha));
}

}  // namespace

bool ImGuiRenderer::createFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Texture2D* texture = Texture2D::createEmpty(width, height);
    if (pixels == nullptr || texture == nullptr) {
        log("ImGuiRenderer: font atlas of " + std::to_string(width) + "x" + std::to_string(height) +
            " could not be made");
        return false;
    }
    // The atlas is white with coverage in alpha: premultiplied, every channel is the coverage.
    std::vector<std::uint8_t> premultipliedPixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < premultipliedPixels.size(); i += 4) {
        const std::uint8_t alpha = pixels[i + 3];
        for (size_t c = 0; c < 4; ++c) {
            premultipliedPixels[i + c] = static_cast<std::uint8_t>(pixels[i + c] * alpha / 255);
        }
        premultipliedPixels[i + 3] = alpha;
    }
    texture->updatePixels(std::move(premultipliedPixels));
    m_fontTexture = texture;
    // The atlas gets a bare pointer, and the reference in m_fontTexture keeps the texture alive
    // behind it.
    io.Fonts->SetTexID(static_cast<ImTextureID>(texture));
    return true;
}

void ImGuiRenderer::render(Renderer& renderer, const ImDrawData& data, float designHeight) {
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& drawList = *data.CmdLists[list];
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // Commands with a user callback are skipped without the callback being called.
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            const ImVec4& clip = command.ClipRect;
            // The clip rectangle holds left, top, right and bottom, so a right edge not beyond the
            // left one, or a bottom not below the top, leaves nothing visible.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            m_vertices.clear();
            m_indices.clear();
            // Only the vertices this command uses, renumbered from 0.
            unsigned lowest = static_cast<unsigned>(drawList.VtxBuffer.Size);
            unsigned highest = 0;
            // Finds the span of vertices in use. With VtxOffset 100 and indices 10, 12, 11 the
            // span is 110 to 112, so three vertices are copied and the indices become 0, 2, 1.
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                const unsigned index = command.VtxOffset + drawList.IdxBuffer[static_cast<int>(command.IdxOffset + i)];
                lowest = std::min(lowest, index);
                highest = std::max(highest, index);
            }
            for (unsigned v = lowest; v <= highest; ++v) {
                const ImDrawVert& source = drawList.VtxBuffer[static_cast<int>(v)];
                m_vertices.push_back(
                    {Vec2(source.pos.x, designHeight - source.pos.y), premultiplied(source.col), Vec2(source.uv.x, source.uv.y)});
            }
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                m_indices.push_back(command.VtxOffset + drawList.IdxBuffer[static_cast<int>(command.IdxOffset + i)] -
                                    lowest);
            }
            TrianglesCommand triangles;
            triangles.texture = static_cast<const Texture2D*>(command.TextureId);
            // These pointers lead into the member vectors and hold only until the next command
            // clears and refills them.
            triangles.vertices = m_vertices.data();
            triangles.vertexCount = m_vertices.size();
            triangles.indices = m_indices.data();
            triangles.indexCount = m_indices.size();
            triangles.shader = triangles.texture != nullptr ? ShaderKind::PositionTextureColor : ShaderKind::PositionColor;
            // Flipping y makes the clip's bottom edge the rectangle's origin: at design height
            // 720, a clip from y 100 to 300 starts at 720 - 300 = 420 and is 200 high.
            renderer.pushScissor(Rect(clip.x, designHeight - clip.w, clip.z - clip.x, clip.w - clip.y));
            renderer.drawTriangles(triangles);
            renderer.popScissor();
        }
    }
}

}  // namespace engine

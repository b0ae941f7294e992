#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ShaderKind.h"
#include "engine/render/Vertex.h"

namespace engine {

class Texture2D;

// What a node hands the renderer in its draw(). The data pointers only need to live for
// the duration of the call: a renderer copies what it batches.
// transform maps the vertices' node space to world (design) space.

struct QuadsCommand {
    const Texture2D* texture = nullptr;
    const Quad* quads = nullptr;
    std::size_t quadCount = 0;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    ShaderKind shader = ShaderKind::PositionTextureColor;
    AffineTransform transform;
};

// Indexed triangles (32-bit indices); texture may be null for plain coloured shapes.
struct TrianglesCommand {
    const Texture2D* texture = nullptr;
    const Vertex* vertices = nullptr;
    std::size_t vertexCount = 0;
    const std::uint32_t* indices = nullptr;
    std::size_t indexCount = 0;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    ShaderKind shader = ShaderKind::PositionColor;
    AffineTransform transform;
};

// Line segments: vertices taken in pairs.
struct LinesCommand {
    const Vertex* vertices = nullptr;
    std::size_t vertexCount = 0;
    float lineWidth = 1.0f;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    AffineTransform transform;
};

}  // namespace engine

#include "engine/render/VertexBatch.h"

namespace engine {
namespace {

constexpr Color4B kWhite(255, 255, 255, 255);

}  // namespace

std::size_t VertexBatch::roomFor(const BatchState& state) const {
    if (!isEmpty() && !(state == m_state)) {
        return 0;
    }
    return kMaxVertices - m_points.size();
}

void VertexBatch::start(const BatchState& state) {
    m_state = state;
    m_points.clear();
    m_colors.clear();
    m_indices.clear();
    m_allWhite = true;
    m_quadsOnly = true;
}

std::size_t VertexBatch::grow(std::size_t count) {
    const std::size_t at = m_points.size();
    m_points.resize(at + count);
    m_colors.resize(at + count);
    return at;
}

void VertexBatch::write(std::size_t at, const Vertex& vertex, const AffineTransform& t) {
    const float x = vertex.position.x;
    const float y = vertex.position.y;
    Point& point = m_points[at];
    point.x = t.a * x + t.c * y + t.tx;
    point.y = t.b * x + t.d * y + t.ty;
    point.u = vertex.texCoords.x;
    point.v = vertex.texCoords.y;
    std::uint8_t* rgba = m_colors[at].rgba;
    rgba[0] = vertex.color.r;
    rgba[1] = vertex.color.g;
    rgba[2] = vertex.color.b;
    rgba[3] = vertex.color.a;
    m_allWhite = m_allWhite && vertex.color == kWhite;
}

void VertexBatch::addQuads(const Quad* quads, std::size_t count, const AffineTransform& transform) {
    const std::size_t first = grow(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& quad = quads[i];
        const std::size_t at = first + i * 4;
        write(at, quad.bl, transform);
        write(at + 1, quad.br, transform);
        write(at + 2, quad.tl, transform);
        write(at + 3, quad.tr, transform);
    }
    if (!m_quadsOnly) {
        for (std::size_t quad = first; quad < first + count * 4; quad += 4) {
            for (const std::uint16_t corner : kQuadCorners) {
                m_indices.push_back(static_cast<std::uint16_t>(quad + corner));
            }
        }
    }
}

void VertexBatch::indexTheQuads() {
    if (!m_quadsOnly) {
        return;
    }
    m_quadsOnly = false;
    for (std::size_t quad = 0; quad < m_points.size(); quad += 4) {
        for (const std::uint16_t corner : kQuadCorners) {
            m_indices.push_back(static_cast<std::uint16_t>(quad + corner));
        }
    }
}

void VertexBatch::addIndexed(const Vertex* vertices, std::size_t count, const std::uint32_t* indices,
                             std::size_t indexCount, const AffineTransform& transform) {
    indexTheQuads();
    const std::size_t first = grow(count);
    for (std::size_t i = 0; i < count; ++i) {
        write(first + i, vertices[i], transform);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        m_indices.push_back(static_cast<std::uint16_t>(first + indices[i]));
    }
}

void VertexBatch::addSequence(const Vertex* vertices, std::size_t count, const AffineTransform& transform) {
    indexTheQuads();
    const std::size_t first = grow(count);
    for (std::size_t i = 0; i < count; ++i) {
        write(first + i, vertices[i], transform);
        m_indices.push_back(static_cast<std::uint16_t>(first + i));
    }
}

DrawBounds VertexBatch::boundsOf(const Vertex* vertices, std::size_t count, const AffineTransform& transform) {
    DrawBounds bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = transform.apply(vertices[i].position);
        bounds.include(p.x, p.y);
    }
    return bounds;
}

DrawBounds VertexBatch::boundsOf(const Quad* quads, std::size_t count, const AffineTransform& transform) {
    DrawBounds bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex corners[4] = {quads[i].bl, quads[i].br, quads[i].tl, quads[i].tr};
        bounds.include(boundsOf(corners, 4, transform));
    }
    return bounds;
}

}  // namespace engine

#include "engine/render/VertexBatch.h"

namespace engine {

std::size_t VertexBatch::roomFor(const BatchState& state) const {
    if (!isEmpty() && !(state == m_state)) {
        return 0;
    }
    return kMaxVertices - m_vertices.size();
}

void VertexBatch::start(const BatchState& state) {
    m_state = state;
    m_vertices.clear();
    m_indices.clear();
}

void VertexBatch::addVertex(const Vertex& vertex, const AffineTransform& transform) {
    m_vertices.push_back(Vertex{transform.apply(vertex.position), vertex.color, vertex.texCoords});
}

void VertexBatch::addQuads(const Quad* quads, std::size_t count, const AffineTransform& transform) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = static_cast<std::uint16_t>(m_vertices.size());
        const Quad& quad = quads[i];
        addVertex(quad.bl, transform);
        addVertex(quad.br, transform);
        addVertex(quad.tl, transform);
        addVertex(quad.tr, transform);
        const std::uint16_t corners[6] = {first, static_cast<std::uint16_t>(first + 1),
                                          static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 1),
                                          static_cast<std::uint16_t>(first + 3), static_cast<std::uint16_t>(first + 2)};
        m_indices.insert(m_indices.end(), corners, corners + 6);
    }
}

void VertexBatch::addIndexed(const Vertex* vertices, std::size_t count, const std::uint32_t* indices,
                             std::size_t indexCount, const AffineTransform& transform) {
    const std::size_t first = m_vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        addVertex(vertices[i], transform);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        m_indices.push_back(static_cast<std::uint16_t>(first + indices[i]));
    }
}

void VertexBatch::addSequence(const Vertex* vertices, std::size_t count, const AffineTransform& transform) {
    for (std::size_t i = 0; i < count; ++i) {
        m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size()));
        addVertex(vertices[i], transform);
    }
}

}  // namespace engine

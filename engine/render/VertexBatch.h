#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

namespace engine {

// What consecutive submissions must share to go out in one draw call.
struct BatchState {
    enum class Primitive { Triangles, Lines };

    Primitive primitive = Primitive::Triangles;
    unsigned texture = 0;  // the GL texture, 0 for none
    int program = 0;       // which of the renderer's programs
    BlendFunc blend;
    float lineWidth = 1.0f;

    bool operator==(const BatchState& o) const = default;
};

// Vertices in world space and 16-bit indices gathered for one draw call under one state.
class VertexBatch {
public:
    // What 16-bit indices can address.
    static constexpr std::size_t kMaxVertices = 65536;

    const BatchState& getState() const { return m_state; }
    bool isEmpty() const { return m_indices.empty(); }
    std::size_t getVertexCount() const { return m_vertices.size(); }
    std::size_t getIndexCount() const { return m_indices.size(); }
    const std::vector<Vertex>& getVertices() const { return m_vertices; }
    const std::vector<std::uint16_t>& getIndices() const { return m_indices; }
    // How many more vertices fit while the state is the same, else 0.
    std::size_t roomFor(const BatchState& state) const;

    // Empties the batch and gives it a state.
    void start(const BatchState& state);
    // The caller checks the room: 4 vertices a quad, 2 triangles each.
    void addQuads(const Quad* quads, std::size_t count, const AffineTransform& transform);
    // indices address vertices, and each must be below count.
    void addIndexed(const Vertex* vertices, std::size_t count, const std::uint32_t* indices, std::size_t indexCount,
                    const AffineTransform& transform);
    // Vertices used once each, in order (line segments, unrolled triangles).
    void addSequence(const Vertex* vertices, std::size_t count, const AffineTransform& transform);

private:
    void addVertex(const Vertex& vertex, const AffineTransform& transform);

    BatchState m_state;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

}  // namespace engine

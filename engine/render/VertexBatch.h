#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/DrawBounds.h"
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

// Vertices in world space gathered for one draw call under one state. Positions with texture
// coordinates and colours are kept apart, so that a batch whose vertices are all white needs
// no colours uploaded nor read. A batch of quads only needs no indices of its own: quad i is
// vertices 4i to 4i + 3 (bottom-left, bottom-right, top-left, top-right), drawn as the
// triangles (0, 1, 2) and (1, 3, 2) of them; once it holds other triangles or lines it gets
// 16-bit indices for everything.
class VertexBatch {
public:
    // What 16-bit indices can address.
    static constexpr std::size_t kMaxVertices = 65536;
    // The corners of quad i, as the shared quad indices name them.
    static constexpr std::uint16_t kQuadCorners[6] = {0, 1, 2, 1, 3, 2};

    // A vertex's position in world space with its texture coordinates. Made without values,
    // as room that is written right after.
    struct Point {
        Point() {}
        float x;
        float y;
        float u;
        float v;
    };
    // A vertex's colour: its RGBA bytes.
    struct Color {
        Color() {}
        std::uint8_t rgba[4];
    };

    const BatchState& getState() const { return m_state; }
    bool isEmpty() const { return m_count == 0; }
    std::size_t getVertexCount() const { return m_count; }
    const Point* getPoints() const { return m_points.data(); }
    const Color* getColors() const { return m_colors.data(); }
    bool isAllWhite() const { return m_allWhite; }
    bool isQuadsOnly() const { return m_quadsOnly; }
    // Empty for a batch of quads only.
    const std::vector<std::uint16_t>& getIndices() const { return m_indices; }
    std::size_t getIndexCount() const { return m_quadsOnly ? m_count / 4 * 6 : m_indices.size(); }
    // How many more vertices fit while the state is the same, else 0.
    std::size_t roomFor(const BatchState& state) const;

    // Empties the batch and gives it a state.
    void start(const BatchState& state);
    // The caller checks the room: 4 vertices a quad.
    void addQuads(const Quad* quads, std::size_t count, const AffineTransform& transform);
    // indices address vertices, and each must be below count.
    void addIndexed(const Vertex* vertices, std::size_t count, const std::uint32_t* indices, std::size_t indexCount,
                    const AffineTransform& transform);
    // Vertices used once each, in order (line segments, unrolled triangles).
    void addSequence(const Vertex* vertices, std::size_t count, const AffineTransform& transform);

    // Where the vertices would land, for deciding where a draw may go.
    static DrawBounds boundsOf(const Vertex* vertices, std::size_t count, const AffineTransform& transform);
    static DrawBounds boundsOf(const Quad* quads, std::size_t count, const AffineTransform& transform);

private:
    // Room for count more vertices, returning where the first goes.
    std::size_t grow(std::size_t count);
    void write(std::size_t at, const Vertex& vertex, const AffineTransform& transform);
    void indexQuads(std::size_t first, std::size_t end);
    // Before the first vertex that is not part of a quad.
    void indexTheQuads();

    BatchState m_state;
    // Room that grows and stays; the first m_count entries are the batch's.
    std::vector<Point> m_points;
    std::vector<Color> m_colors;
    std::size_t m_count = 0;
    std::vector<std::uint16_t> m_indices;
    bool m_allWhite = true;
    bool m_quadsOnly = true;
};

}  // namespace engine

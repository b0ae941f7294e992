/*
 * Collects quads, triangles and lines, moved to world space, into arrays for one draw call. A
 * caller asks roomFor, calls start when the state changes or the room runs out, then adds
 * geometry. While only quads arrive no indices are stored; the first other geometry writes indices
 * for the quads already there, and from then on every addition writes its own. The white flag is
 * narrowed with each addition and is set again only by start.
 */
#include "engine/render/VertexBatch.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr Color4B kWhite(255, 255, 255, 255);
// place moves a colour as one 32-bit value, which needs a size of exactly four bytes.
static_assert(sizeof(Color4B) == 4, "a colour is copied as its four bytes");

}  // namespace

std::size_t VertexBatch::roomFor(const BatchState& state) const {
    // An empty batch accepts any state and offers all 65536 vertices, but the caller must still
    // call start to set that state.
    if (!isEmpty() && !(state == m_state)) {
        return 0;
    }
    return kMaxVertices - m_count;
}

void VertexBatch::start(const BatchState& state) {
    // The vertex arrays keep their size, so later batches reuse the room without allocating.
    m_state = state;
    m_count = 0;
    m_indices.clear();
    m_allWhite = true;
    m_quadsOnly = true;
}

std::size_t VertexBatch::grow(std::size_t count) {
    const std::size_t at = m_count;
    m_count += count;
    if (m_count > m_points.size()) {
        // At least doubling keeps reallocations rare: with room for 100 and 90 in use, 20 more
        // make 110 and the room becomes 200. Growth can move the arrays, so pointers from
        // getPoints or getColors do not outlast an addition.
        const std::size_t room = std::max(m_count, 2 * m_points.size());
        m_points.resize(room);
        m_colors.resize(room);
    }
    return at;
}

inline void VertexBatch::write(std::size_t at, const Vertex& vertex, const AffineTransform& t) {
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
}

// first must be the start of a quad. The quad at vertex 4 gives 4, 5, 6, 5, 7, 6. Indices fit 16
// bits as long as the batch stays within kMaxVertices.
void VertexBatch::indexQuads(std::size_t first, std::size_t end) {
    for (std::size_t quad = first; quad < end; quad += 4) {
        for (const std::uint16_t corner : kQuadCorners) {
            m_indices.push_back(static_cast<std::uint16_t>(quad + corner));
        }
    }
}

namespace {

// A vertex moved to world space, with its colour; the colour's bits come back for the white test.
inline std::uint32_t place(const Vertex& vertex, float a, float b, float c, float d, float tx, float ty,
                           VertexBatch::Point& point, VertexBatch::Color& color) {
    const float x = vertex.position.x;
    const float y = vertex.position.y;
    point.x = a * x + c * y + tx;
    point.y = b * x + d * y + ty;
    point.u = vertex.texCoords.x;
    point.v = vertex.texCoords.y;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &vertex.color, sizeof bits);
    std::memcpy(color.rgba, &bits, sizeof bits);
    return bits;
}

}  // namespace

void VertexBatch::addQuads(const Quad* quads, std::size_t count, const AffineTransform& transform) {
    const std::size_t first = grow(count * 4);
    // Kept apart from what is written, so nothing is read again after each store.
    const float a = transform.a;
    const float b = transform.b;
    const float c = transform.c;
    const float d = transform.d;
    const float tx = transform.tx;
    const float ty = transform.ty;
    // Taken after grow, which may have moved the arrays.
    Point* point = m_points.data() + first;
    Color* color = m_colors.data() + first;
    // ANDing the colours leaves all bits set only if every vertex was opaque white; a single alpha
    // of 254 clears a bit. Colours are stored even for white vertices, since a later tinted one
    // makes the whole array needed.
    std::uint32_t allBits = ~0u;
    for (std::size_t i = 0; i < count; ++i, point += 4, color += 4) {
        const Quad& quad = quads[i];
        allBits &= place(quad.bl, a, b, c, d, tx, ty, point[0], color[0]);
        allBits &= place(quad.br, a, b, c, d, tx, ty, point[1], color[1]);
        allBits &= place(quad.tl, a, b, c, d, tx, ty, point[2], color[2]);
        allBits &= place(quad.tr, a, b, c, d, tx, ty, point[3], color[3]);
    }
    // White is every bit set.
    m_allWhite = m_allWhite && allBits == ~0u;
    if (!m_quadsOnly) {
        indexQuads(first, m_count);
    }
}

// Must run before grow, while m_count still covers quads alone. Two quads followed by a lone
// triangle give 12 indices for vertices 0 to 7, then 8, 9, 10.
void VertexBatch::indexTheQuads() {
    if (m_quadsOnly) {
        m_quadsOnly = false;
        indexQuads(0, m_count);
    }
}

void VertexBatch::addIndexed(const Vertex* vertices, std::size_t count, const std::uint32_t* indices,
                             std::size_t indexCount, const AffineTransform& transform) {
    indexTheQuads();
    const std::size_t first = grow(count);
    for (std::size_t i = 0; i < count; ++i) {
        write(first + i, vertices[i], transform);
        m_allWhite = m_allWhite && vertices[i].color == kWhite;
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        // The caller's indices count from its own first vertex and are shifted to where that
        // vertex landed: index 2 after 8 earlier vertices becomes 10.
        m_indices.push_back(static_cast<std::uint16_t>(first + indices[i]));
    }
}

void VertexBatch::addSequence(const Vertex* vertices, std::size_t count, const AffineTransform& transform) {
    indexTheQuads();
    const std::size_t first = grow(count);
    for (std::size_t i = 0; i < count; ++i) {
        write(first + i, vertices[i], transform);
        m_allWhite = m_allWhite && vertices[i].color == kWhite;
        // Each vertex gets its own index, because a batch that is no longer quads only is drawn
        // through m_indices throughout.
        m_indices.push_back(static_cast<std::uint16_t>(first + i));
    }
}

// Works on the transformed points, so a rotated shape gets the box around its rotated corners.
// With count 0 the bounds stay as constructed.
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

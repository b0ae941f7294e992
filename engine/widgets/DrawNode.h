#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color4F.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes in node space, kept until clear(): filled shapes as triangles, outlines as lines.
// Colours have straight alpha.
class DrawNode : public Node {
public:
    // Autoreleased.
    static DrawNode* create();

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // angle turns the first segment (radians); segments below 3 become 3.
    void drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, bool lineToCentre,
                    const Color4F& color);
    // Outline of the rectangle with opposite corners origin and destination.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A convex polygon, filled, with a border of borderWidth (none when 0).
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // A filled disc.
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A filled square pointSize wide.
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void clear();

    const std::vector<Vertex>& getTriangleVertices() const { return m_triangleVertices; }
    const std::vector<std::uint32_t>& getTriangleIndices() const { return m_triangleIndices; }
    // In pairs.
    const std::vector<Vertex>& getLineVertices() const { return m_lineVertices; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    DrawNode() = default;

private:
    void addTriangleFan(const std::vector<Vec2>& points, const Color4B& color);
    void addLine(const Vec2& from, const Vec2& to, const Color4B& color);

    std::vector<Vertex> m_triangleVertices;
    std::vector<std::uint32_t> m_triangleIndices;
    std::vector<Vertex> m_lineVertices;
};

}  // namespace engine

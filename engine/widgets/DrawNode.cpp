/*
 * Turns shape calls into two growing vertex lists, one of indexed triangles for fills and one of
 * point pairs for lines. Colours are converted to premultiplied bytes as each shape is added, so
 * draw() only hands the lists over. Triangles are submitted before lines, whatever the order of
 * the shape calls. Nothing leaves the lists until clear().
 */
#include "engine/widgets/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/RefFactory.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr unsigned kDotSegments = 24;

Color4B premultiplied(const Color4F& color) {
    // Adding 0.5 makes the cast round to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first
    // keeps the result within 0 to 255.
    auto channel = [](float value) { return static_cast<std::uint8_t>(clampf(value, 0, 1) * 255 + 0.5f); };
    // Clamped before it multiplies the channels, so an alpha of 2 cannot brighten them: red 0.5
    // stays 0.5 instead of becoming 1.
    const float alpha = clampf(color.a, 0, 1);
    return Color4B(channel(color.r * alpha), channel(color.g * alpha), channel(color.b * alpha), channel(alpha));
}

std::vector<Vec2> circlePoints(const Vec2& centre, float radius, float angle, unsigned segments) {
    std::vector<Vec2> points;
    for (unsigned i = 0; i < segments; ++i) {
        // The last point stops one step short of the full turn, so the first is not repeated: 4
        // segments from angle 0 give 0, 90, 180 and 270 degrees. Outlines must close the loop
        // themselves.
        const float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return points;
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return finishCreate(node, node->init());
}

// Every triangle shares the first point, which fills the shape correctly only when it is convex.
// Fewer than three points add neither vertices nor indices.
void DrawNode::addTriangleFan(const std::vector<Vec2>& points, const Color4B& color) {
    if (points.size() < 3) {
        return;
    }
    // Indices count from the start of the whole list, so they are shifted by what is already
    // stored. Four points added after 10 vertices give (10, 11, 12) and (10, 12, 13).
    const auto first = static_cast<std::uint32_t>(m_triangleVertices.size());
    for (const Vec2& point : points) {
        m_triangleVertices.push_back(Vertex{point, color, Vec2()});
    }
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        m_triangleIndices.insert(m_triangleIndices.end(), {first, first + i, first + i + 1});
    }
}

void DrawNode::addLine(const Vec2& from, const Vec2& to, const Color4B& color) {
    m_lineVertices.push_back(Vertex{from, color, Vec2()});
    m_lineVertices.push_back(Vertex{to, color, Vec2()});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    addLine(from, to, premultiplied(color));
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, bool lineToCentre,
                          const Color4F& color) {
    const Color4B tint = premultiplied(color);
    const std::vector<Vec2> points = circlePoints(centre, radius, angle, std::max(segments, 3u));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first.
        addLine(points[i], points[(i + 1) % points.size()], tint);
    }
    if (lineToCentre) {
        addLine(points.front(), centre, tint);
    }
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Color4B tint = premultiplied(color);
    // The corners go round the perimeter; listing them in another order would draw diagonals.
    const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i) {
        addLine(corners[i], corners[(i + 1) % 4], tint);
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addTriangleFan({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)},
                   premultiplied(color));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    addTriangleFan(points, premultiplied(fillColor));
    if (borderWidth <= 0 || points.size() < 2) {
        return;
    }
    const Color4B tint = premultiplied(borderColor);
    const float half = borderWidth / 2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        const Vec2 along = b - a;
        const float length = along.length();
        // A repeated point gives an edge without length, which would divide by zero below.
        if (length <= 0) {
            continue;
        }
        // The edge turned by a quarter and scaled to half the border. An edge of (10, 0) with a
        // border of 4 gives (0, 2), so the strip reaches 2 to either side.
        const Vec2 normal = Vec2(-along.y, along.x) * (half / length);
        addTriangleFan({a - normal, b - normal, b + normal, a + normal}, tint);
    }
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    addTriangleFan(circlePoints(centre, radius, 0, kDotSegments), premultiplied(color));
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    const float half = pointSize / 2;
    drawSolidRect(position - Vec2(half, half), position + Vec2(half, half), color);
}

void DrawNode::clear() {
    m_triangleVertices.clear();
    m_triangleIndices.clear();
    m_lineVertices.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!m_triangleIndices.empty()) {
        TrianglesCommand command;
        // The command points into the member vectors, so they must not change while the renderer
        // reads it.
        command.vertices = m_triangleVertices.data();
        command.vertexCount = m_triangleVertices.size();
        command.indices = m_triangleIndices.data();
        command.indexCount = m_triangleIndices.size();
        command.transform = transform;
        renderer.drawTriangles(command);
    }
    if (!m_lineVertices.empty()) {
        LinesCommand command;
        command.vertices = m_lineVertices.data();
        command.vertexCount = m_lineVertices.size();
        command.transform = transform;
        renderer.drawLines(command);
    }
}

}  // namespace engine

/*
 * Draws the part of a sprite's picture that a percentage calls for, as a triangle list built ahead
 * of drawing. The setters end in updateGeometry, which empties the lists, lets the bar or the
 * radial builder refill them and then tints the vertices. The builders work in fractions of the
 * picture, and addPoint turns these into positions and texture coordinates through the sprite's
 * quad. draw submits the stored lists, or nothing when they are empty.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RefFactory.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/VertexColor.h"

namespace engine {
namespace {

float clockwiseAngle(const Vec2& from, const Vec2& to) {
    // With x passed before y, zero points up and angles grow clockwise: a target to the right
    // gives pi/2, one to the left gives -pi/2, which becomes 3pi/2.
    const float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0 ? angle + 2 * kPi : angle;
}

// Where a ray from centre (inside the unit square) at a clockwise angle from up leaves it.
Vec2 borderPoint(const Vec2& centre, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // 2 is more than the unit square's diagonal (about 1.41), so a border always replaces it. The
    // epsilon tests skip an axis the ray hardly moves along, avoiding a division by nearly zero.
    // From (0.5, 0.5) at pi/2 only x limits the ray: distance 0.5, point (1, 0.5).
    float distance = 2.0f;
    if (direction.x > 1e-6f) {
        distance = std::min(distance, (1 - centre.x) / direction.x);
    } else if (direction.x < -1e-6f) {
        distance = std::min(distance, -centre.x / direction.x);
    }
    if (direction.y > 1e-6f) {
        distance = std::min(distance, (1 - centre.y) / direction.y);
    } else if (direction.y < -1e-6f) {
        distance = std::min(distance, -centre.y / direction.y);
    }
    const Vec2 point = centre + direction * distance;
    return Vec2(clampf(point.x, 0, 1), clampf(point.y, 0, 1));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return finishCreate(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    Node::setOpacityModifyRGB(true);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) {
        return;
    }
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
    updateGeometry();
}

void ProgressTimer::setType(Type type) {
    m_type = type;
    updateGeometry();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // borderPoint relies on a midpoint inside the picture; outside it, distances could turn
    // negative.
    m_midpoint = Vec2(clampf(midpoint.x, 0, 1), clampf(midpoint.y, 0, 1));
    updateGeometry();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clampf(rate.x, 0, 1), clampf(rate.y, 0, 1));
    updateGeometry();
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN and both infinities become 0 instead of reaching the geometry.
    m_percentage = std::isfinite(percentage) ? clampf(percentage, 0, 100) : 0;
    updateGeometry();
}

void ProgressTimer::addPoint(const Vec2& fraction) {
    const Quad& quad = m_sprite->getQuad();
    Vertex vertex;
    // Steps from the bottom-left corner along two edges, so a flipped or rotated picture needs no
    // case of its own. The values are copied: a later change to the sprite's quad appears after
    // the next rebuild.
    vertex.position = quad.bl.position + (quad.br.position - quad.bl.position) * fraction.x +
                      (quad.tl.position - quad.bl.position) * fraction.y;
    vertex.texCoords = quad.bl.texCoords + (quad.br.texCoords - quad.bl.texCoords) * fraction.x +
                       (quad.tl.texCoords - quad.bl.texCoords) * fraction.y;
    m_vertices.push_back(vertex);
}

void ProgressTimer::buildBar() {
    const float alpha = m_percentage / 100;
    auto span = [alpha](float midpoint, float rate) {
        // At rate 1 and 25 percent the extent is 0.25, and midpoint 0.5 gives the span 0.375 to
        // 0.625. At rate 0 the span is 0 to 1 whatever the percentage.
        const float extent = 1 - rate + rate * alpha;
        const float low = midpoint * (1 - extent);
        return std::pair(low, low + extent);
    };
    const auto [x0, x1] = span(m_midpoint.x, m_barChangeRate.x);
    const auto [y0, y1] = span(m_midpoint.y, m_barChangeRate.y);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) {
        return;
    }
    addPoint(Vec2(x0, y0));
    addPoint(Vec2(x1, y0));
    addPoint(Vec2(x0, y1));
    addPoint(Vec2(x1, y1));
    m_indices = {0, 1, 2, 1, 3, 2};
}

void ProgressTimer::buildRadial() {
    const float sweep = m_percentage / 100 * 2 * kPi;
    if (sweep <= 0) {
        return;
    }
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float angle = clockwiseAngle(m_midpoint, corner);
        // At 50 percent around the centre the sweep is pi, so the corners at pi/4 and 3pi/4 are
        // kept. With the midpoint, the start (0.5, 1) and the end (0.5, 0) that makes five points
        // and three triangles.
        if (angle > 0 && angle < sweep) {
            corners.emplace_back(angle, corner);
        }
    }
    std::stable_sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    addPoint(m_midpoint);
    addPoint(borderPoint(m_midpoint, 0));
    for (const auto& corner : corners) {
        addPoint(corner.second);
    }
    addPoint(borderPoint(m_midpoint, sweep));
    for (std::uint32_t i = 1; i + 1 < m_vertices.size(); ++i) {
        m_indices.insert(m_indices.end(), {0, i, i + 1});
    }
}

void ProgressTimer::updateGeometry() {
    m_vertices.clear();
    m_indices.clear();
    if (!m_sprite) {
        return;
    }
    if (m_type == Type::Bar) {
        buildBar();
    } else {
        buildRadial();
    }
    // addPoint sets no colour, so the tint has to follow each rebuild.
    updateColor();
}

void ProgressTimer::updateColor() {
    const Color4B tint = vertexColorOf(*this);
    for (Vertex& vertex : m_vertices) {
        vertex.color = tint;
    }
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (m_indices.empty() || !m_sprite->getTexture()) {
        return;
    }
    TrianglesCommand command;
    command.texture = m_sprite->getTexture();
    command.vertices = m_vertices.data();
    command.vertexCount = m_vertices.size();
    command.indices = m_indices.data();
    command.indexCount = m_indices.size();
    command.blend = m_sprite->getBlendFunc();
    command.shader = ShaderKind::PositionTextureColor;
    command.transform = transform;
    renderer.drawTriangles(command);
}

}  // namespace engine

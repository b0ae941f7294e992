#include "kzlib/ui/kzBezier.h"

#include <algorithm>
#include <utility>

#include "kzlib/core/kzMath.h"

int kzBezier::DEFAULT_PRECISION = 30;

kzBezier::kzBezier(float x1, float y1, float x2, float y2, int precision)
    : kzBezier({0, 0}, {x1, y1}, {x2, y2}, {1, 1}, precision) {}

kzBezier::kzBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3,
                   int precision)
    : kzBezier(std::vector<engine::Vec2>{p0, p1, p2, p3}, precision) {}

kzBezier::kzBezier(std::vector<engine::Vec2> points, int precision)
    : m_points(std::move(points)), m_precision(precision) {
    _PreCompute();
}

void kzBezier::_PreCompute() {
    m_samples.clear();
    const int count = std::max(m_precision, 2);
    if (m_points.size() < 4) {
        return;
    }
    m_samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float d = static_cast<float>(i) / static_cast<float>(count - 1);
        const int segment = _FindSegment(d);
        if (segment < 0) {
            continue;
        }
        const float startX = m_points[static_cast<size_t>(segment) * 4].x;
        const float endX = m_points[static_cast<size_t>(segment) * 4 + 3].x;
        m_samples.push_back(_Point(segment, kzMath::ChangeInterval(d, startX, endX, 0, 1, true)));
    }
}

int kzBezier::_FindSegment(float d) const {
    const size_t segments = m_points.size() / 4;
    for (size_t s = 0; s < segments; ++s) {
        const float startX = m_points[s * 4].x;
        const float endX = m_points[s * 4 + 3].x;
        if (startX != endX && startX <= d && d <= endX) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

engine::Vec2 kzBezier::_Point(int segment, float t) const {
    const engine::Vec2* p = &m_points[static_cast<size_t>(segment) * 4];
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * t * u * u) + p[2] * (3 * t * t * u) + p[3] * (t * t * t);
}

float kzBezier::GetY(float x) const {
    if (m_samples.size() < 2) {
        return x;
    }
    for (size_t i = 1; i < m_samples.size(); ++i) {
        const engine::Vec2& a = m_samples[i - 1];
        const engine::Vec2& b = m_samples[i];
        if (b.x >= x) {
            // Only the first pair can span no x (x at or before both); its earlier y holds.
            if (a.x == b.x) {
                return a.y;
            }
            return kzMath::ChangeInterval(x, a.x, b.x, a.y, b.y, true);
        }
    }
    return x;
}

/*
 * A rectangle stored as a corner and a size, whose far edges and centre are computed on request.
 */
#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

// Axis-aligned rectangle: origin is the bottom-left corner, y up.
struct Rect {
    Vec2 origin;
    // Not checked for sign: with a negative width getMaxX() lies left of getMinX().
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    // Rect(10, 0, 40, 20) has its middle at x = 30 and its right edge at 50.
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& other) const;
    // Compares floats exactly, so rectangles that differ only by rounding are unequal.
    bool equals(const Rect& other) const { return *this == other; }
    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine

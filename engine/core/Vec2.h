/*
 * Does component-wise arithmetic on float pairs, constexpr except where std::sqrt or std::fabs is
 * needed. Equality compares the components exactly; fuzzyEquals is the tolerant form.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2-D point or vector in points (float).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const = default;

    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Checks the axes separately, so the accepted area is a square, not a circle: with tolerance
    // 1, (0, 0) and (1, 1) match although they are about 1.41 apart. The bound itself counts as
    // equal.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

}  // namespace engine

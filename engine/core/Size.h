/*
 * Stores a width and height as floats with constexpr scaling; conversion from and to Vec2 is
 * explicit, so a size is not silently taken for a position.
 */
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const = default;
    constexpr explicit operator Vec2() const { return {width, height}; }
};

}  // namespace engine

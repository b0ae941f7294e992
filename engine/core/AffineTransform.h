#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

// 2-D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Clockwise-positive degrees, y up.
    static AffineTransform rotation(float degrees);

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and sizes).
    Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    AffineTransform inverse() const;
    bool isIdentity() const { return *this == identity(); }

    constexpr bool operator==(const AffineTransform& o) const = default;
};

// outer * inner maps a point through inner first, then through outer.
inline AffineTransform operator*(const AffineTransform& o, const AffineTransform& i) {
    return {
        o.a * i.a + o.c * i.b,
        o.b * i.a + o.d * i.b,
        o.a * i.c + o.c * i.d,
        o.b * i.c + o.d * i.d,
        o.a * i.tx + o.c * i.ty + o.tx,
        o.b * i.tx + o.d * i.ty + o.ty,
    };
}

}  // namespace engine

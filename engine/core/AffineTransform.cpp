/*
 * Builds the basic 2-D maps and works out bounding boxes and inverses. Values are listed as a, b,
 * c, d, tx, ty, so the first pair is the image of the x axis and the second that of the y axis.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::rotation(float degrees) {
    const float radians = degreesToRadians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // For 90 degrees a is about 0 and b is -1, so (1, 0) goes to (0, -1): clockwise with y up.
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect AffineTransform::apply(const Rect& rect) const {
    // All four are needed, since after a rotation or a negative scale any corner can be the
    // extreme one.
    const Vec2 corners[4] = {
        apply(Vec2(rect.getMinX(), rect.getMinY())),
        apply(Vec2(rect.getMaxX(), rect.getMinY())),
        apply(Vec2(rect.getMinX(), rect.getMaxY())),
        apply(Vec2(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0.0f) {
        // A collapsed node (scale 0) has no inverse; map everything to its origin.
        return {0, 0, 0, 0, 0, 0};
    }
    const float k = 1.0f / determinant;
    // Scale 2 with tx = 6 has determinant 4, giving a = 0.5 and tx = -12 / 4 = -3; the point 1
    // maps to 8 and back to 1.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <limits>

namespace engine {

// The box in world space that a draw can touch; pixels outside it keep what was drawn before.
struct DrawBounds {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    void include(float x, float y) {
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x);
        top = std::max(top, y);
    }
    void include(const DrawBounds& o) {
        left = std::min(left, o.left);
        bottom = std::min(bottom, o.bottom);
        right = std::max(right, o.right);
        top = std::max(top, o.top);
    }
    void grow(float margin) {
        left -= margin;
        bottom -= margin;
        right += margin;
        top += margin;
    }
    // Touching counts: a pixel on the shared edge may belong to both.
    bool overlaps(const DrawBounds& o) const {
        return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
    }
};

}  // namespace engine

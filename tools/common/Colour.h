#pragma once

#include <cstdint>

namespace toolkit {

// A straight (not premultiplied) RGBA colour with components in [0, 1].
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static Colour hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour faded(double factor) const { return {r, g, b, a * factor}; }
    // t = 0 gives this colour, t = 1 the other.
    Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Colour scaled(double factor) const { return {r * factor, g * factor, b * factor, a}; }
};

}  // namespace toolkit

/*
 * A float colour that starts as transparent black, unlike the byte colours, which start white.
 */
#pragma once

#include "engine/core/Color3B.h"
#include "engine/core/Color4B.h"

namespace engine {

// RGBA colour, channels 0..1.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so the conversion is visible at the call; 255 becomes 1 and 51 becomes 0.2.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // a_ is already on the 0..1 scale and is not divided.
    constexpr Color4F(const Color3B& c, float a_) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
    constexpr bool operator==(const Color4F& o) const = default;
};

}  // namespace engine

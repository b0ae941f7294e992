/*
 * A colour value with alpha that starts as opaque white and compares channel by channel.
 */
#pragma once

#include <cstdint>

#include "engine/core/Color3B.h"

namespace engine {

// RGBA colour, one byte a channel.
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Color3B carries no alpha, so the caller has to supply it.
    constexpr Color4B(const Color3B& c, std::uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const = default;
};

}  // namespace engine

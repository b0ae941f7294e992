/*
 * A small colour value that starts as white and compares channel by channel.
 */
#pragma once

#include <cstdint>

namespace engine {

// RGB colour, one byte a channel.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
};

// Defined outside the struct, because a constexpr object needs its type to be complete.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

}  // namespace engine

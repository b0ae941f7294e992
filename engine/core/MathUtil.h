/*
 * Small float helpers for angles, ranges, blending and comparison.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float degreesToRadians(float degrees) { return degrees * kPi / 180.0f; }
constexpr float radiansToDegrees(float radians) { return radians * 180.0f / kPi; }

// low must not exceed high, or std::clamp is undefined.
constexpr float clampf(float value, float low, float high) { return std::clamp(value, low, high); }

// t is not limited: from 10 to 20, 1.5 gives 25.
constexpr float lerpf(float from, float to, float t) { return from + (to - from) * t; }

inline bool fuzzyEquals(float a, float b, float tolerance = 1e-5f) { return std::fabs(a - b) <= tolerance; }

}  // namespace engine

#pragma once

namespace engine {

// A 3-D vector (float): three values edited together, such as a colour's or a rotation's.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr bool operator==(const Vec3& o) const = default;
};

}  // namespace engine

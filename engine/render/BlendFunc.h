#pragma once

#include <cstdint>

namespace engine {

// Blend factors and equation with their GL enum values, so a GL renderer passes them through.
struct BlendFunc {
    std::uint32_t src = 1;       // GL_ONE
    std::uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    std::uint32_t equation = 0x8006;  // GL_FUNC_ADD

    constexpr bool operator==(const BlendFunc& o) const = default;

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{1, 0, 0x8006};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303, 0x8006};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303, 0x8006};
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1, 0x8006};

}  // namespace engine

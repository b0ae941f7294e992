/*
 * Maps, interpolates, fits and tests plain numbers without keeping any state. The point and colour
 * interpolations apply the scalar ones to each component.
 */
#include "kzlib/core/kzMath.h"

float kzMath::ChangeInterval(float value, float inMin, float inMax, float outMin, float outMax, bool noClamp) {
    if (!noClamp) {
        if (value < inMin) return outMin;
        if (value > inMax) return outMax;
    }
    // With [0, 10] mapped to [100, 200], 5 gives 150; 15 gives 200 when clamped and 250 when not.
    // The input ends must differ, and the clamp expects inMin to be the smaller.
    return outMin + (value - inMin) * (outMax - outMin) / (inMax - inMin);
}

bool kzMath::IsInside(const engine::Vec2& p, const engine::Vec2& min, const engine::Vec2& max) {
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

float kzMath::MaxScaleKeepingAspectRatio(const engine::Size& content, const engine::Size& target) {
    // Compared without dividing: content without height is fitted by its width, content without
    // any size keeps its scale.
    const bool byWidth = content.height <= 0 || content.width * target.height > target.width * content.height;
    // Content 200x100 in a 100x100 target compares 20000 with 10000, so the width decides and the
    // scale is 0.5.
    if (byWidth) {
        return content.width > 0 ? target.width / content.width : 1.0f;
    }
    return target.height / content.height;
}

float kzMath::InterpF(float t, float a, float b) { return a * (1.0f - t) + t * b; }

engine::Vec2 kzMath::Interp(float t, const engine::Vec2& a, const engine::Vec2& b) {
    return {InterpF(t, a.x, b.x), InterpF(t, a.y, b.y)};
}

// Halfway from 0 to 255 is 127.5, which gives 127. The negated test below also sends a NaN to 0.
unsigned char kzMath::InterpC(float t, unsigned char a, unsigned char b) {
    const float value = a * (1.0f - t) + b * t;
    // Outside [0, 1] the value leaves the byte range; a byte cannot hold it.
    if (!(value >= 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<unsigned char>(value);
}

engine::Color3B kzMath::Interp(float t, const engine::Color3B& a, const engine::Color3B& b) {
    return {InterpC(t, a.r, b.r), InterpC(t, a.g, b.g), InterpC(t, a.b, b.b)};
}

#pragma once

#include "engine/core/Color3B.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

// Numeric helpers in single precision: interval mapping, interpolation, a fit scale and a box
// test.
class kzMath {
public:
    // Maps value from [inMin, inMax] to [outMin, outMax], clamped to the output ends unless
    // noClamp.
    static float ChangeInterval(float value, float inMin, float inMax, float outMin, float outMax, bool noClamp);
    // Ends included.
    static bool IsInside(const engine::Vec2& p, const engine::Vec2& min, const engine::Vec2& max);
    // The largest uniform scale at which content fits inside target.
    static float MaxScaleKeepingAspectRatio(const engine::Size& content, const engine::Size& target);

    static float InterpF(float t, float a, float b);
    static engine::Vec2 Interp(float t, const engine::Vec2& a, const engine::Vec2& b);
    // Truncated toward zero.
    static unsigned char InterpC(float t, unsigned char a, unsigned char b);
    static engine::Color3B Interp(float t, const engine::Color3B& a, const engine::Color3B& b);
};

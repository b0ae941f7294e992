/*
 * Computes easing curves as plain functions without state: ease() maps a progress t to an eased
 * one for the given kind. Out curves mirror their in curves, and most in-out curves are built by
 * inOut() from the in curve. Back and elastic kinds go outside 0..1 on the way, so users of the
 * result must accept such values. reversedEase() pairs each curve with the one that plays it
 * backwards.
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

float exp2f10(float x) { return std::pow(2.0f, 10.0f * x); }

// Four arcs of one parabola, each shifted to its own low point; neighbours meet at height 1.
// Example: t = 0.5 falls in the second arc, becomes about -0.0455 after the shift, and gives
// 0.0156 + 0.75 = 0.7656.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// In-out from the in curve: the first half speeds up, the second mirrors it.
template <typename In>
float inOut(float t, In in) {
    // With x * x, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The
    // halves join at 0.5 only if the in curve reaches 1 at 1.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

}  // namespace

float defaultEaseParameter(EaseKind kind) {
    switch (kind) {
        case EaseKind::BackIn:
        case EaseKind::BackOut:
        case EaseKind::BackInOut:
            return kBackOvershoot;
        case EaseKind::ElasticIn:
        case EaseKind::ElasticOut:
        case EaseKind::ElasticInOut:
            return kElasticPeriod;
        default:
            return 0.0f;
    }
}

float ease(EaseKind kind, float t, float p) {
    switch (kind) {
        case EaseKind::Linear:
            return t;
        case EaseKind::QuadIn:
            return t * t;
        case EaseKind::QuadOut:
            return -t * (t - 2.0f);
        case EaseKind::QuadInOut:
            return inOut(t, [](float x) { return x * x; });
        case EaseKind::CubicIn:
            return t * t * t;
        case EaseKind::CubicOut: {
            // Shifting by 1 puts the flat part of the cube at the end: t = 0.5 gives -0.125 + 1 =
            // 0.875. Even powers lose the sign of u, so QuartOut subtracts instead.
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case EaseKind::CubicInOut: {
            // Same shape as inOut() with a cube: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
            float v = 2.0f * t;
            if (v < 1.0f) {
                return 0.5f * v * v * v;
            }
            v -= 2.0f;
            return 0.5f * (v * v * v + 2.0f);
        }
        case EaseKind::QuartIn:
            return t * t * t * t;
        case EaseKind::QuartOut: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case EaseKind::QuartInOut:
            return inOut(t, [](float x) { return x * x * x * x; });
        case EaseKind::QuintIn:
            return t * t * t * t * t;
        case EaseKind::QuintOut: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case EaseKind::QuintInOut:
            return inOut(t, [](float x) { return x * x * x * x * x; });
        case EaseKind::SineIn:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseKind::SineOut:
            return std::sin(t * kPi / 2.0f);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case EaseKind::ExpoIn:
            // The formula gives 2^-10, about 0.001, at t = 0, so the start is returned exactly;
            // ExpoOut has the same gap at its end.
            return t == 0.0f ? 0.0f : exp2f10(t - 1.0f);
        case EaseKind::ExpoOut:
            return t == 1.0f ? 1.0f : 1.0f - exp2f10(-t);
        case EaseKind::ExpoInOut:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return inOut(t, [](float x) { return exp2f10(x - 1.0f); });
        case EaseKind::CircIn:
            // An outer back or elastic ease can pass in a t beyond 1. At 1.1 the difference is
            // -0.21, whose root would be NaN, so it is held at 0.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case EaseKind::CircOut: {
            const float u = t - 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
        }
        case EaseKind::CircInOut:
            return inOut(t, [](float x) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - x * x)); });
        case EaseKind::BackIn:
            // Negative while t is below p / (p + 1): with p = 1.7, t = 0.5 gives 0.25 * (1.35 -
            // 1.7) = -0.0875, a short move backwards first.
            return t * t * ((p + 1.0f) * t - p);
        case EaseKind::BackOut: {
            const float u = t - 1.0f;
            return u * u * ((p + 1.0f) * u + p) + 1.0f;
        }
        case EaseKind::BackInOut: {
            // inOut() halves the curve and its dip with it. For p = 1.70158, s is about 2.595 and
            // the full dip about -0.2, so the halved dip is about -0.1, as deep as that of BackIn.
            const float s = p * 1.525f;
            return inOut(t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
        }
        case EaseKind::ElasticIn: {
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            const float u = t - 1.0f;
            // The quarter-period shift makes the sine -1 at u = 0, so the curve arrives at exactly
            // the value 1 that the test above returns.
            return -exp2f10(u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
        }
        case EaseKind::ElasticOut:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            // Example with p = 0.3: at t = 0.15 the sine is 1, and the result is 2^-1.5 + 1, about
            // 1.354, well past the end value before it settles.
            return exp2f10(-t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
        case EaseKind::ElasticInOut:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return inOut(t, [p](float x) {
                if (x == 0.0f) {
                    return 0.0f;
                }
                const float u = x - 1.0f;
                return -exp2f10(u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
            });
        case EaseKind::BounceIn:
            return 1.0f - bounceOut(1.0f - t);
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            return inOut(t, [](float x) { return 1.0f - bounceOut(1.0f - x); });
    }
    // A kind without a case above leaves the progress unchanged.
    return t;
}

// Backwards, a curve f becomes 1 - f(1 - t). For QuadIn at 0.25 that is 1 - 0.5625 = 0.4375, which
// is what QuadOut gives. Linear and the in-out kinds are their own mirror image and fall to the
// default.
EaseKind reversedEase(EaseKind kind) {
    switch (kind) {
        case EaseKind::QuadIn: return EaseKind::QuadOut;
        case EaseKind::QuadOut: return EaseKind::QuadIn;
        case EaseKind::CubicIn: return EaseKind::CubicOut;
        case EaseKind::CubicOut: return EaseKind::CubicIn;
        case EaseKind::QuartIn: return EaseKind::QuartOut;
        case EaseKind::QuartOut: return EaseKind::QuartIn;
        case EaseKind::QuintIn: return EaseKind::QuintOut;
        case EaseKind::QuintOut: return EaseKind::QuintIn;
        case EaseKind::SineIn: return EaseKind::SineOut;
        case EaseKind::SineOut: return EaseKind::SineIn;
        case EaseKind::ExpoIn: return EaseKind::ExpoOut;
        case EaseKind::ExpoOut: return EaseKind::ExpoIn;
        case EaseKind::CircIn: return EaseKind::CircOut;
        case EaseKind::CircOut: return EaseKind::CircIn;
        case EaseKind::BackIn: return EaseKind::BackOut;
        case EaseKind::BackOut: return EaseKind::BackIn;
        case EaseKind::ElasticIn: return EaseKind::ElasticOut;
        case EaseKind::ElasticOut: return EaseKind::ElasticIn;
        case EaseKind::BounceIn: return EaseKind::BounceOut;
        case EaseKind::BounceOut: return EaseKind::BounceIn;
        default: return kind;
    }
}

}  // namespace engine

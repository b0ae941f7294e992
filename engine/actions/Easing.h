#pragma once

namespace engine {

// Easing curves: f maps the linear progress t in [0, 1] to the eased progress, with
// f(0) = 0 and f(1) = 1 (back and elastic overshoot in between). Single precision.
enum class EaseKind {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,        // parameter: overshoot
    ElasticIn, ElasticOut, ElasticInOut,  // parameter: period
    BounceIn, BounceOut, BounceInOut,
};

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

// The overshoot for back kinds, the period for elastic kinds, 0 for the others.
float defaultEaseParameter(EaseKind kind);
float ease(EaseKind kind, float t, float parameter);
inline float ease(EaseKind kind, float t) { return ease(kind, t, defaultEaseParameter(kind)); }
// In and out swapped; in-out kinds and Linear stay.
EaseKind reversedEase(EaseKind kind);

}  // namespace engine

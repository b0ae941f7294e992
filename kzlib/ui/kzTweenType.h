#pragma once

// The easing of a UI movement, scaling or fade, by number. Stored and passed as a plain int in
// places (popup parameters), so the values are fixed.
enum kzTweenType {
    TWEEN_NONE = 0,
    TWEEN_QUART_IN = 1,
    TWEEN_QUAD_IN = 2,
    TWEEN_SINE_IN = 3,
    TWEEN_SINE_OUT = 4,
    TWEEN_BACK_IN = 5,
    TWEEN_BACK_OUT = 6,
    TWEEN_STRONG_BACK_IN = 7,
    TWEEN_STRONG_BACK_OUT = 8,
    TWEEN_ELASTIC_IN = 9,
    TWEEN_ELASTIC_OUT = 10,
    TWEEN_QUART_OUT = 11,
    TWEEN_EXPO_OUT = 12,
    TWEEN_QUAD_OUT = 13,
    TWEEN_SINE_IN_OUT = 14,
    TWEEN_CUBIC_IN_OUT = 15,
};

#pragma once

#include "kzlib/ui/kzTweenType.h"

namespace engine {
class ActionInterval;
}

// Turns a plain timed action into its eased form by tween kind.
class kzTween {
public:
    // The overshoot of the strong back kinds (7 and 8); the plain back kinds use the engine's
    // default 1.70158.
    static constexpr float STRONG_BACK_OVERSHOOT = 2.90158f;
    static constexpr float ELASTIC_PERIOD = 0.3f;

    // The engine's ease action of the kind around action (autoreleased); action itself for
    // TWEEN_NONE; null, with an error, for a value outside the kinds.
    static engine::ActionInterval* Tween(engine::ActionInterval* action, kzTweenType type);
    static engine::ActionInterval* Tween(engine::ActionInterval* action, int type) {
        return Tween(action, static_cast<kzTweenType>(type));
    }
    // The kind that does not leave the start..end range for one that overshoots at its end
    // (values such as opacity must not). Back in keeps its dip below the start.
    static kzTweenType NoBack(kzTweenType type);
};

/*
 * Wraps a timed action in an engine ease chosen by tween kind. Tween looks the kind up in EaseOf,
 * which pairs it with an engine ease and its parameter, and reports a kind that has no entry.
 * NoBack works on the kind alone and is meant to be applied before Tween.
 */
#include "kzlib/ui/kzTween.h"

#include <optional>

#include "engine/actions/EaseAction.h"
#include "kzlib/core/kzLog.h"

namespace {

// parameter is the overshoot for the back kinds and the period for the elastic kinds; the other
// entries pass 0.
struct Ease {
    engine::EaseKind kind;
    float parameter;
};

std::optional<Ease> EaseOf(int type) {
    using engine::EaseKind;
    switch (type) {
        case TWEEN_QUART_IN: return Ease{EaseKind::QuartIn, 0};
        case TWEEN_QUAD_IN: return Ease{EaseKind::QuadIn, 0};
        case TWEEN_SINE_IN: return Ease{EaseKind::SineIn, 0};
        case TWEEN_SINE_OUT: return Ease{EaseKind::SineOut, 0};
        case TWEEN_BACK_IN: return Ease{EaseKind::BackIn, engine::kBackOvershoot};
        case TWEEN_BACK_OUT: return Ease{EaseKind::BackOut, engine::kBackOvershoot};
        case TWEEN_STRONG_BACK_IN: return Ease{EaseKind::BackIn, kzTween::STRONG_BACK_OVERSHOOT};
        case TWEEN_STRONG_BACK_OUT: return Ease{EaseKind::BackOut, kzTween::STRONG_BACK_OVERSHOOT};
        case TWEEN_ELASTIC_IN: return Ease{EaseKind::ElasticIn, kzTween::ELASTIC_PERIOD};
        case TWEEN_ELASTIC_OUT: return Ease{EaseKind::ElasticOut, kzTween::ELASTIC_PERIOD};
        case TWEEN_QUART_OUT: return Ease{EaseKind::QuartOut, 0};
        case TWEEN_EXPO_OUT: return Ease{EaseKind::ExpoOut, 0};
        case TWEEN_QUAD_OUT: return Ease{EaseKind::QuadOut, 0};
        case TWEEN_SINE_IN_OUT: return Ease{EaseKind::SineInOut, 0};
        case TWEEN_CUBIC_IN_OUT: return Ease{EaseKind::CubicInOut, 0};
        default: return std::nullopt;
    }
}

}  // namespace

engine::ActionInterval* kzTween::Tween(engine::ActionInterval* action, kzTweenType type) {
    // TWEEN_NONE has no entry in EaseOf, so it must leave before the lookup or it would be
    // reported as unsupported. A null action comes back as null here without an error.
    if (type == TWEEN_NONE) {
        return action;
    }
    const std::optional<Ease> ease = EaseOf(type);
    if (!ease) {
        kzLogError("unsupported tween type");
        return nullptr;
    }
    if (action == nullptr) {
        kzLogError("kzTween: no action to tween");
        return nullptr;
    }
    return engine::EaseAction::create(action, ease->kind, ease->parameter);
}

// The direction is kept: a replaced out kind becomes quart out and a replaced in kind quart in, so
// the movement still slows or gathers speed at the same end.
kzTweenType kzTween::NoBack(kzTweenType type) {
    switch (type) {
        case TWEEN_BACK_OUT: return TWEEN_QUART_OUT;
        case TWEEN_STRONG_BACK_IN: return TWEEN_QUART_IN;
        case TWEEN_STRONG_BACK_OUT: return TWEEN_QUART_OUT;
        default: return type;
    }
}

#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"
#include "kzlib/ui/kzBezier.h"

namespace engine {
class Node;
}

// A timed action whose progress is eased by a kzBezier: every frame the callback receives
// the target node and the eased value.
class kzBezierAction : public engine::ActionInterval {
public:
    using Callback = std::function<void(engine::Node*, float)>;

    // Null when the duration is refused or the callback is empty.
    static kzBezierAction* create(float duration, Callback callback, const kzBezier& curve);

    // False, with an error, for an empty callback: an action without one could never run.
    bool init(float duration, Callback callback, const kzBezier& curve);

    float GetValue(float t) const { return m_curve.GetY(t); }

    void update(float t) override;

protected:
    kzBezierAction() = default;
    ~kzBezierAction() override = default;

private:
    kzBezier m_curve{0.81f, 0.13f, 0.16f, 0.88f, kzBezier::DEFAULT_PRECISION};
    Callback m_callback;
};

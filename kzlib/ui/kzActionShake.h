#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Vec2.h"

// Shakes the target at random around where it was, within ±amplitude at the start and
// decaying to 5% of it at the end; stopping puts it back.
class kzActionShake : public engine::ActionInterval {
public:
    static constexpr float END_FACTOR = 0.05f;

    // Autoreleased; null when the duration is refused.
    static kzActionShake* create(float duration, const engine::Vec2& amplitude);
    bool init(float duration, const engine::Vec2& amplitude);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    kzActionShake* clone() const override;

protected:
    kzActionShake() = default;

private:
    engine::Vec2 m_startPosition;
    engine::Vec2 m_amplitude;
};

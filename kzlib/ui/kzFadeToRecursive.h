#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

// A fade that gives the same opacity to the target and every node below it.
class kzFadeToRecursive : public engine::ActionInterval {
public:
    // Autoreleased; null when the duration is refused.
    static kzFadeToRecursive* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    void startWithTarget(engine::Node* target) override;
    // An eased progress beyond 0..1 is clamped to the opacity range rather than wrapping.
    void update(float t) override;
    kzFadeToRecursive* clone() const override;

protected:
    kzFadeToRecursive() = default;

private:
    std::uint8_t m_toOpacity = 0;
    std::uint8_t m_fromOpacity = 0;
};

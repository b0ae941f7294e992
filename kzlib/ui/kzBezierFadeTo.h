#pragma once

#include <cstdint>

#include "kzlib/ui/kzBezierAction.h"

// Fades its node from its opacity when the action starts to a value, along the curve. A
// curve that overshoots stops at 0 and 255: past them the byte would wrap into a flash.
class kzBezierFadeTo : public kzBezierAction {
public:
    static kzBezierFadeTo* create(float duration, std::uint8_t to, const kzBezier& curve);

    void startWithTarget(engine::Node* target) override;

private:
    kzBezierFadeTo() = default;

    std::uint8_t m_start = 255;
    std::uint8_t m_end = 255;
};

#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the node's opacity from its value when the action starts to the given one.
// Each update writes the absolute value, truncated and kept within 0..255 (eased progress
// may overshoot).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo() = default;

    std::uint8_t m_to = 255;
    std::uint8_t m_from = 255;
};

}  // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Color3B.h"

namespace engine {

// Adds signed amounts to the node's colour channels (kept within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    TintBy() = default;

    short m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    Color3B m_from;
};

}  // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressDisplay;

// Moves a ProgressDisplay node's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

protected:
    ProgressFromTo() = default;

    float m_from = 0.0f;
    float m_to = 100.0f;
    ProgressDisplay* m_display = nullptr;
};

}  // namespace engine

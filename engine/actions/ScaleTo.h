#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the node from its scale when the action starts to the given one.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo() = default;

    float m_endX = 1.0f, m_endY = 1.0f;
    float m_startX = 1.0f, m_startY = 1.0f;
    float m_deltaX = 0.0f, m_deltaY = 0.0f;
};

}  // namespace engine

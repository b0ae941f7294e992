#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Wraps an interval action and feeds it the eased progress f(t) instead of t.
class EaseAction : public ActionInterval {
public:
    // With the kind's default parameter (back overshoot 1.70158, elastic period 0.3).
    static EaseAction* create(ActionInterval* action, EaseKind kind);
    // Parameter: the overshoot of back kinds, the period of elastic kinds; ignored otherwise.
    static EaseAction* create(ActionInterval* action, EaseKind kind, float parameter);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    EaseAction* clone() const override;
    EaseAction* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }
    EaseKind getKind() const { return m_kind; }
    float getParameter() const { return m_parameter; }

private:
    RefPtr<ActionInterval> m_inner;
    EaseKind m_kind = EaseKind::Linear;
    float m_parameter = 0.0f;
};

}  // namespace engine

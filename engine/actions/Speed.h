#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Plays an action faster (speed > 1) or slower; the speed may change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
    float m_speed = 1.0f;
};

}  // namespace engine

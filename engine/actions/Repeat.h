#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs an action a number of times in a row; each run starts it afresh.
class Repeat : public ActionInterval {
public:
    static Repeat* create(ActionInterval* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
    unsigned m_times = 1;
    unsigned m_completed = 0;
};

}  // namespace engine

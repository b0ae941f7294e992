#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Runs an action on another node than the one it was run on (for sequences that drive
// several nodes). Holds a reference to that node.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, ActionInterval* action);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    Node* getForcedTarget() const { return m_forcedTarget.get(); }

private:
    RefPtr<Node> m_forcedTarget;
    RefPtr<ActionInterval> m_inner;
};

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on its target,
// calls step(dt) every frame while the target runs, and stops and drops it once isDone().
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started, autoreleased; null (and a log line) when the kind cannot copy.
    virtual Action* clone() const;
    // The action that undoes this one, autoreleased; null (and a log line) when there is none.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    // Leaves the target: called when the action finishes or is removed before that.
    virtual void stop();
    virtual void step(float dt);
    // t is the progress, 0 at the start and 1 at the end (eased progress may leave 0..1).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    // The node the action was started on; kept after stop().
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

}  // namespace engine

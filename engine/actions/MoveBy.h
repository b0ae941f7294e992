#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace engine {

// Moves the node by a distance from where it is when the action starts. Other moves made
// meanwhile (another MoveBy, a position set by hand) add to it instead of being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy() = default;

    Vec2 m_start;
    Vec2 m_delta;
    Vec2 m_previous;
};

}  // namespace engine

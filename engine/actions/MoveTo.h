#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the node from where it is when the action starts to a position, and ends there
// whatever else moved it meanwhile.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 m_end;
};

}  // namespace engine

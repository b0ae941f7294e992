#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/core/Vec2.h"

namespace engine {

// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 m_position;
};

}  // namespace engine

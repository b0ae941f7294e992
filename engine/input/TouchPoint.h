#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// One finger as the platform reports it: frame pixels, origin bottom-left, y up.
struct TouchPoint {
    int id = 0;
    Vec2 location;
    int source = 0;
};

}  // namespace engine

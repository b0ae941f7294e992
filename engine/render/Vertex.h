#pragma once

#include "engine/core/Color4B.h"
#include "engine/core/Vec2.h"

namespace engine {

// One vertex as nodes submit it: position in the node's space, colour, texture coordinates 0..1.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoords;
};

// A textured quad: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl;
    Vertex br;
    Vertex tl;
    Vertex tr;
};

}  // namespace engine

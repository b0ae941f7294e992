#pragma once

#include "engine/core/Color4B.h"

namespace engine {

class Node;

// The colour a node's vertices get: its displayed colour and opacity, the colour multiplied
// by the opacity while the node's opacity modifies RGB.
Color4B vertexColorOf(const Node& node);

}  // namespace engine

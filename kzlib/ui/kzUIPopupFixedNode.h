#pragma once

#include <functional>

#include "engine/scene/Node.h"

// A node pinned to one part of a three-part popup background: 0 top, 1 middle, 2 bottom.
struct kzUIPopupFixedNode {
    engine::Node* node = nullptr;
    int position = 0;
    // Called at every layout of the popup.
    std::function<void()> onLayout;
};

#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Touch input: buffers the engine's touches and turns them into gestures.
class kzInput : public kzManager, public kzSingleton<kzInput> {
public:
    kzInput() = default;
};

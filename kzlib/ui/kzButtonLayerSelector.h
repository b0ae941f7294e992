#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Decides which button layer answers touches.
class kzButtonLayerSelector : public kzManager, public kzSingleton<kzButtonLayerSelector> {
public:
    kzButtonLayerSelector() = default;
};

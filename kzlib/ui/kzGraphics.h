#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/ui/kzGraphicsConfig.h"

// The screen metrics: frame, safe area and orientation, watched every frame.
class kzGraphics : public kzManager, public kzSingleton<kzGraphics> {
public:
    kzGraphics() = default;

    // The window record, saved with the player's progress.
    kzGraphicsConfig config;
};

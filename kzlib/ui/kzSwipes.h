#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Drives the scrolling lists that follow a finger.
class kzSwipes : public kzManager, public kzSingleton<kzSwipes> {
public:
    kzSwipes() : kzSingleton<kzSwipes>("already existing kzSwipes singleton") {}
};

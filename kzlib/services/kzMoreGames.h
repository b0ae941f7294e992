#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Links to the studio's other games.
class kzMoreGames : public kzManager, public kzSingleton<kzMoreGames> {
public:
    kzMoreGames() : kzSingleton<kzMoreGames>("already singleton") {}
};

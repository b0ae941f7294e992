#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The leaderboards of the game services.
class kzLeaderboards : public kzManager, public kzSingleton<kzLeaderboards> {
public:
    kzLeaderboards() = default;
};

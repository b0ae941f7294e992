#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The achievements and their platform state.
class kzAchievements : public kzManager, public kzSingleton<kzAchievements> {
public:
    kzAchievements() = default;
};

#pragma once

#include <functional>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAchievement.h"

// The achievements and their platform state.
class kzAchievements : public kzManager, public kzSingleton<kzAchievements> {
public:
    kzAchievements() = default;

    // The definitions in file order.
    std::vector<kzAchievement>& GetAchievements() { return m_achievements; }
    // Called once the platform's achievement data has been loaded.
    void SetLoadedCallback(std::function<void()> callback) { m_loadedCallback = std::move(callback); }
    void PlatformDataLoaded();

    void Unlock(kzAchievement& achievement);
    // Only an increase is kept.
    void SetSteps(kzAchievement& achievement, int steps);

private:
    std::vector<kzAchievement> m_achievements;
    std::function<void()> m_loadedCallback;
};

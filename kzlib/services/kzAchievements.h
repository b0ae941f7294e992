#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAchievement.h"

class kzAchievementsData;

// The achievements: their definitions from the achievements file, what the game services say
// of each after every connection, and the unlocks and step counts sent to them. When one is
// earned is the game's rules' business.
class kzAchievements : public kzManager, public kzSingleton<kzAchievements> {
public:
    kzAchievements() = default;

    void OpenUI();
    bool IsConnected() const;
    // Whether the cloud backend is; false without one.
    bool IsSupported() const;

    // Sent at most once a run, and never for one the services already report unlocked.
    void Unlock(kzAchievement& achievement);
    void UnlockById(const std::string& id);
    // Only a larger count is sent, so the count never goes down.
    void SetSteps(kzAchievement& achievement, int steps);

    // The definitions in file order; empty until the file has loaded.
    std::vector<kzAchievement>& GetAchievements();
    kzAchievementsData* GetData() const { return _data; }
    void SetData(kzAchievementsData* data) { _data = data; }
    // Run once the services' view has been fetched.
    void SetLoadedCallback(std::function<void()> callback) { _platformDataLoaded = std::move(callback); }

    // From the bridge.
    void Connected();
    void _AchievementDesc(const std::string& gp_id, const std::string& kind, const std::string& state);
    void _PlatformDataLoaded();
    void _LoadPlatformDataIfReady();

private:
    kzAchievement* _GetAchievementByPfId(const std::string& gp_id);
    static void _CallGPG(const std::string& command, const std::string& a1, const std::string& a2,
                         const std::string& a3);

    kzAchievementsData* _data = nullptr;
    std::function<void()> _platformDataLoaded;
};

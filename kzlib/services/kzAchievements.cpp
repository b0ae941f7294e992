/*
 * Keeps the achievements' local state in step with the game services through string commands on
 * the kzGPG channel. A fetch needs both the definitions and a connection, so the data's load and
 * the connection each try it and the later one succeeds. The answers come back one achievement at
 * a time and overwrite the unlocked flag and step count in the shared definitions. Unlock and
 * SetSteps test those same fields to decide whether anything needs sending, and update them
 * without waiting for a reply.
 */
#include "kzlib/services/kzAchievements.h"

#include <cstdint>
#include <cstdlib>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAchievementsData.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzGPG.h"

namespace {

// A decimal count from the services; anything that is no number counts as 0.
int StepsOf(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol leaves end at the start when it found no digits, while "12x" still gives 12. The
    // range is tested before the cast because long can be wider than int.
    if (end == text.c_str() || value < 0 || value > INT32_MAX) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

void kzAchievements::OpenUI() { _CallGPG("OpenUI", "", "", ""); }

bool kzAchievements::IsConnected() const { return kzGPG::Get() && kzGPG::Get()->IsConnected(); }

bool kzAchievements::IsSupported() const {
    kzCloudSave* cloud = kzCloudSave::Get();
    return cloud && cloud->GetInterface() && cloud->GetInterface()->IsSupported();
}

void kzAchievements::Unlock(kzAchievement& achievement) {
    if (achievement.IsIncremental()) {
        kzLogError("Unlock is not for incremental achievements %s", achievement.id.c_str());
    }
    if (achievement._unlocked) {
        return;
    }
    // Set before the call, so a second Unlock stops at the test above even if the services have
    // not answered.
    achievement._unlocked = true;
    _CallGPG("Unlock", achievement.gp_id, "", "");
}

void kzAchievements::UnlockById(const std::string& id) {
    if (!_data) {
        return;
    }
    // The loop does not stop at a match: entries that share an id are all unlocked.
    for (kzAchievement& achievement : _data->_achievements) {
        if (achievement.id == id) {
            Unlock(achievement);
        }
    }
}

void kzAchievements::SetSteps(kzAchievement& achievement, int steps) {
    if (!achievement.IsIncremental()) {
        kzLogError("SetSteps is only for incremental achievements %s", achievement.id.c_str());
    }
    if (achievement._currentSteps >= steps) {
        return;
    }
    // With a count of 5, asking for 3 or 5 sends nothing, while 7 is stored and sent as the new
    // total, not as a step of 2.
    achievement._currentSteps = steps;
    _CallGPG("SetSteps", achievement.gp_id, kzGenerics::to_string(steps), "");
}

std::vector<kzAchievement>& kzAchievements::GetAchievements() {
    static std::vector<kzAchievement> none;
    none.clear();
    return _data ? _data->_achievements : none;
}

void kzAchievements::Connected() { _LoadPlatformDataIfReady(); }

void kzAchievements::_LoadPlatformDataIfReady() {
    if (_data && IsConnected()) {
        _CallGPG("FetchAll", "", "", "");
    }
}

void kzAchievements::_AchievementDesc(const std::string& gp_id, const std::string& kind, const std::string& state) {
    kzAchievement* achievement = _GetAchievementByPfId(gp_id);
    if (!achievement) {
        return;
    }
    if (kind == "incremental") {
        // A kind that disagrees with the file's definition leaves the entry as it was, so a step
        // count never lands on a plain achievement.
        if (!achievement->IsIncremental()) {
            return;
        }
        achievement->_valid = true;
        achievement->_currentSteps = StepsOf(state);
        // With _steps at 10, a state of "10" reads as unlocked and "7" as still locked.
        achievement->_unlocked = achievement->_currentSteps == achievement->_steps;
    } else {
        if (achievement->IsIncremental()) {
            return;
        }
        achievement->_valid = true;
        achievement->_currentSteps = -1;
        achievement->_unlocked = state == "unlocked";
    }
}

void kzAchievements::_PlatformDataLoaded() {
    if (_platformDataLoaded) {
        _platformDataLoaded();
    }
}

kzAchievement* kzAchievements::_GetAchievementByPfId(const std::string& gp_id) {
    if (!_data) {
        kzLogError("_GetAchievement called before initialization");
        return nullptr;
    }
    for (kzAchievement& achievement : _data->_achievements) {
        if (achievement.gp_id == gp_id) {
            return &achievement;
        }
    }
    return nullptr;
}

void kzAchievements::_CallGPG(const std::string& command, const std::string& a1, const std::string& a2,
                              const std::string& a3) {
    // The command name is prefixed and the list has four strings whatever the command; unused
    // arguments travel as empty strings.
    kzGame::CallToPlatform(kzGPG::CHANNEL, std::vector<std::string>{"kzAchievements_" + command, a1, a2, a3});
}

#include "kzlib/services/kzAchievements.h"

#include "kzlib/core/kzLog.h"

void kzAchievements::PlatformDataLoaded() {
    if (m_loadedCallback) {
        m_loadedCallback();
    }
}

void kzAchievements::Unlock(kzAchievement& achievement) {
    if (achievement.incremental) {
        kzLogError("Unlock is not for incremental achievements %s", achievement.id.c_str());
    }
    achievement.unlocked = true;
}

void kzAchievements::SetSteps(kzAchievement& achievement, int steps) {
    if (!achievement.incremental) {
        kzLogError("SetSteps is only for incremental achievements %s", achievement.id.c_str());
    }
    if (steps > achievement.steps) {
        achievement.steps = steps;
    }
}

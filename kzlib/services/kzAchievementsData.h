#pragma once

#include <string>
#include <vector>

#include "kzlib/content/kzContent.h"
#include "kzlib/services/kzAchievement.h"

// The achievements file, a packed JSON array of {"id", "gp_id", "params", "steps"}, loaded at
// start-up and handed to the achievements manager.
class kzAchievementsData : public kzContent {
public:
    static constexpr const char* FILE_NAME = "achievements.json.kzz";

    kzAchievementsData();

    void Load() override;
    // Appends the achievements of a JSON text; entries and members of the wrong kind are
    // skipped, so a damaged file gives fewer achievements, never a crash.
    void _Parse(const std::string& text);

    std::vector<kzAchievement> _achievements;
};

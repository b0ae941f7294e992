/*
 * Decides which achievements the saved progress or a just-finished level has earned. Install hooks
 * Loaded to the service's callback, and Loaded and CheckAll both end in _CheckAch, which branches
 * on the achievement id. Some ids report a running total as steps, the others compute a yes or no
 * that is applied once at the end. Limits come as text parameters, which the helpers turn into
 * numbers.
 */
#include "game/progress/Achievements.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "game/progress/LevelStats.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAchievement.h"
#include "kzlib/services/kzAchievements.h"

namespace {

// The number the text begins with; 0 when it begins with none.
int LeadingNumber(const std::string& text) {
    // from_chars leaves the value untouched on failure, so a number too large for an int also
    // gives 0.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The integer part, held within int range: a damaged save may give any float.
int IntegerPart(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // INT_MAX rounds up to 2147483648 as a float, so the test must include equality; converting a
    // float outside the int range is undefined.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool CompletedSomeDailyPack(SaveData& save, Packs& packs) {
    for (const PackSave& packSave : save.packSaves) {
        Pack* pack = packs.GetPack(packSave.packId);
        // A saved pack id may have no matching pack, and such a save is skipped.
        if (pack && pack->IsDaily() && packSave.IsCompleted()) {
            return true;
        }
    }
    return false;
}

bool CompletedClassicPackC(SaveData& save, Packs& packs) {
    Pack* pack = packs.GetPack("C");
    return pack && save.GetPackSave(pack)->IsCompleted();
}

// Whether some n consecutive days of the last fourteen each have a daily level completed.
bool PlayedDailyDaysInARow(SaveData& save, Packs& packs, int n) {
    int streak = 0;
    for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
        bool played = false;
        for (Pack* pack : packs.GetDailyPacks(k)) {
            // This lookup can give null, which counts as a day not played.
            const PackSave* packSave = save._GetExistingPackSave(pack->GetId());
            if (packSave && packSave->ComputeNbCompletedLevels() > 0) {
                played = true;
                break;
            }
        }
        // The run may begin on any day shown. For n = 3 and the days no, yes, yes, yes the streak
        // goes 0, 1, 2, 3 and the fourth day succeeds. An n below 1 would succeed at once, so the
        // caller rejects it.
        streak = played ? streak + 1 : 0;
        if (streak >= n) {
            return true;
        }
    }
    return false;
}

// The "time" parameter "m:ss" in seconds; -1 when it is not of that form.
int TimeLimitFromParam(kzAchievement& achievement) {
    std::vector<std::string> parts;
    kzGenerics::SplitWithDelim(achievement.params["time"], ':', parts);
    if (parts.size() < 2) {
        kzLogError("invalid param time in ach %s", achievement.id.c_str());
        return -1;
    }
    // The parameter comes with the achievement data: a huge one stops at the int range.
    const long long seconds = static_cast<long long>(LeadingNumber(parts[0])) * 60 + LeadingNumber(parts[1]);
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

}  // namespace

int _GetSizeFromParam(kzAchievement& achievement) {
    std::vector<std::string> parts;
    kzGenerics::SplitWithDelim(achievement.params["size"], 'x', parts);
    if (parts.size() != 2) {
        kzLogError("invalid param size in ach");
    }
    // Only the first number counts: "7x7" gives 7. A malformed size is logged but its first number
    // is still used, and 0 is returned when there are no parts.
    return parts.empty() ? 0 : LeadingNumber(parts[0]);
}

void Achievements::Install() {
    kzManager::Install();
    // The callback is registered only if the service already exists, so it has to be set up before
    // this manager. It captures this, which must therefore stay alive while the service can call
    // it.
    if (kzAchievements::Get()) {
        kzAchievements::Get()->SetLoadedCallback([this] { Loaded(); });
    }
}

void Achievements::Loaded() {
    // No level has just been played, so the width matches no real size and the null statistics
    // rule out the achievements tied to a single level.
    CheckAll(-1, static_cast<LevelDiff>(0), nullptr);
}

void Achievements::CheckAll(int width, LevelDiff diff, LevelStats* stats) {
    kzAchievements* manager = kzAchievements::Get();
    if (!manager) {
        return;
    }
    for (kzAchievement& achievement : manager->GetAchievements()) {
        _CheckAch(achievement, width, diff, stats);
    }
}

void Achievements::_CheckAch(kzAchievement& achievement, int width, LevelDiff diff, LevelStats* stats) {
    kzAchievements* manager = kzAchievements::Get();
    SaveData* save = SaveData::Main;
    Packs* packs = Packs::Get();
    // Unlocked achievements are skipped, which makes repeated checks harmless to them.
    if (!manager || achievement._unlocked || !save || !packs) {
        return;
    }
    const std::string& id = achievement.id;
    bool unlock = false;
    if (id == "ach_levels") {
        manager->SetSteps(achievement, save->GetNbCompletedLevelsTotal());
    } else if (id == "ach_levels_size") {
        manager->SetSteps(achievement, save->GetNbCompletedLevelsTotal(_GetSizeFromParam(achievement)));
    } else if (id == "ach_leveldaily") {
        unlock = save->GetNbCompletedLevels(true, _GetSizeFromParam(achievement)) >= 1;
    } else if (id == "ach_dailypack") {
        unlock = CompletedSomeDailyPack(*save, *packs);
    } else if (id == "ach_classicpack") {
        unlock = CompletedClassicPackC(*save, *packs);
    } else if (id == "ach_nohints") {
        // The statistics pointer is tested before it is read, because Loaded passes null.
        unlock = diff == LEVEL_DIFF_HARD && stats && width == _GetSizeFromParam(achievement) && stats->hints == 0 &&
                 stats->showErrors == 0;
    } else if (id == "ach_fast") {
        if (stats) {
            const int size = _GetSizeFromParam(achievement);
            const int limit = TimeLimitFromParam(achievement);
            // Fractions of a second are dropped in the player's favour: with a limit of 90, a time
            // of 90.9 passes and 91 does not. A limit of -1 marks a bad parameter and never
            // unlocks.
            unlock = limit >= 0 && width == size && limit >= IntegerPart(stats->time);
        }
    } else if (id == "ach_addicted") {
        const int days = LeadingNumber(achievement.params["duration"]);
        if (days < 1) {
            kzLogError("invalid param duration in ach %s", id.c_str());
        } else {
            unlock = PlayedDailyDaysInARow(*save, *packs, days);
        }
    } else if (id == "ach_playtime") {
        // Only full hours count: a play time of 7199 gives 1 step and 7200 gives 2.
        manager->SetSteps(achievement, IntegerPart(save->playTime / 60.0f / 60.0f));
    } else if (id == "ach_usehints") {
        manager->SetSteps(achievement, save->gamePlayData.nbHintsUsed);
    } else if (id != "ach_switchoff") {
        // "ach_switchoff" is a known id that is not decided here, so it is kept out of the error
        // log.
        kzLogError("unknown ach %s", id.c_str());
    }
    if (unlock) {
        manager->Unlock(achievement);
    }
}

#pragma once

#include <map>
#include <string>

// One achievement of the achievements file, with what is known of it in this run.
struct kzAchievement {
    // The game's id, which the game's rules act by, and the game services' id.
    std::string id;
    std::string gp_id;
    std::map<std::string, std::string> params;
    // The services have described it.
    bool _valid = false;
    bool _unlocked = false;
    // Total steps; -1 for an achievement that is simply unlocked.
    int _steps = -1;
    // The services' count, or the last one sent.
    int _currentSteps = 0;

    bool IsIncremental() const { return _steps != -1; }
};

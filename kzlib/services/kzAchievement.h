#pragma once

#include <map>
#include <string>

// One achievement definition with its progress.
struct kzAchievement {
    std::string id;
    std::map<std::string, std::string> params;
    bool incremental = false;
    bool unlocked = false;
    int steps = 0;
};

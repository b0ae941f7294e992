#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/PackSettings.h"
#include "tools/levelgen/SolutionCounter.h"

// One settings file: the seed and the packs of one pack file. A classic file lists its packs;
// a daily file gives the number of rotation days and one pack per index within the day, which
// every day repeats with levels of its own.
class GeneratorSettings {
public:
    static constexpr int MAX_SIZE = SolutionCounter::MAX_SIZE;
    static constexpr int MAX_DAYS = 999999;
    static constexpr int MAX_PACKS_PER_DAY = 100;

    // Reads the JSON text; false with the reason in error when it is not valid settings.
    bool Parse(const std::string& text, std::string& error);

    std::uint32_t seed = 0;
    bool daily = false;
    int days = 0;
    // For a daily file, the pack of each index within the day (ids are given by the rotation).
    std::vector<PackSettings> packs;
};

#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/GeneratedPack.h"

// The text of a pack file: one compact JSON object per pack, each line ending with a line feed.
class PackFileWriter {
public:
    static std::string Line(const GeneratedPack& pack);
    static std::string Text(const std::vector<GeneratedPack>& packs);
    // The id of a daily source: its rotation day and its index within the day.
    static std::string DailyId(int day, int index);
};

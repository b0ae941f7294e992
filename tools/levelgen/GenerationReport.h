#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/GeneratedPack.h"

// What a run made and how fast: a table per pack and the levels per second of each size.
class GenerationReport {
public:
    // Seconds spent on one level of the size, rejected candidates included.
    void AddLevelTime(int size, double seconds);
    void AddPack(const GeneratedPack& pack);

    // Markdown tables.
    std::string Format() const;

private:
    struct SizeTime {
        int levels = 0;
        double seconds = 0.0;
    };

    std::map<int, SizeTime> m_sizes;
    std::vector<std::string> m_packRows;
};

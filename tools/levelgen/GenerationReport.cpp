/*
 * Collects timings and pack summaries during a run and lays them out as two Markdown tables.
 * AddLevelTime sums per size, AddPack formats its row at once, and Format only joins what is
 * stored, so it can be called repeatedly.
 */
#include "tools/levelgen/GenerationReport.h"

#include <algorithm>
#include <cstdio>

#include "tools/levelgen/Difficulty.h"

void GenerationReport::AddLevelTime(int size, double seconds) {
    SizeTime& entry = m_sizes[size];
    ++entry.levels;
    entry.seconds += seconds;
}

void GenerationReport::AddPack(const GeneratedPack& pack) {
    // The starting values lie outside the expected ranges so that the first level replaces them; a
    // pack without levels would print them as they are.
    int minSize = 99;
    int maxSize = 0;
    int minDiff = 99999;
    int maxDiff = -1;
    int bands[4] = {0, 0, 0, 0};
    std::array<bool, SOLVE_ALGO_COUNT> used{};
    for (const GeneratedPack::Level& level : pack.levels) {
        minSize = std::min(minSize, level.size);
        maxSize = std::max(maxSize, level.size);
        minDiff = std::min(minDiff, level.diff);
        maxDiff = std::max(maxDiff, level.diff);
        // Bands count from 1, so slot 0 is unused.
        ++bands[Difficulty::BandOf(level.diff)];
        for (int rule = 0; rule < SOLVE_ALGO_COUNT; ++rule) {
            used[rule] = used[rule] || level.rounds[rule] > 0;
        }
    }
    std::string rules;
    for (int rule = 0; rule < SOLVE_ALGO_COUNT; ++rule) {
        if (used[rule]) rules += (rules.empty() ? "" : " ") + std::to_string(rule);
    }
    char row[256];
    // snprintf cuts the row to fit the buffer, however long the names are.
    std::snprintf(row, sizeof row, "| %s | %s | %d-%d | %zu | %d/%d/%d | %d-%d | %s |", pack.id.c_str(),
                  pack.name.c_str(), minSize, maxSize, pack.levels.size(), bands[1], bands[2], bands[3], minDiff,
                  maxDiff, rules.c_str());
    m_packRows.push_back(row);
}

std::string GenerationReport::Format() const {
    std::string text = "| pack | name | sizes | levels | easy/medium/hard | diff | rules used |\n";
    text += "|---|---|---|---|---|---|---|\n";
    for (const std::string& row : m_packRows) {
        text += row + "\n";
    }
    text += "\n| size | levels | seconds | levels per second |\n|---|---|---|---|\n";
    // The map yields sizes in ascending order. 20 levels in 8 seconds print as 2.5, and a zero
    // time prints 0.0 instead of dividing by it.
    for (const auto& [size, entry] : m_sizes) {
        char row[128];
        std::snprintf(row, sizeof row, "| %d | %d | %.2f | %.1f |\n", size, entry.levels, entry.seconds,
                      entry.seconds > 0.0 ? entry.levels / entry.seconds : 0.0);
        text += row;
    }
    return text;
}

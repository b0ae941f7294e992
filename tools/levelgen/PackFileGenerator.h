#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/GeneratedPack.h"
#include "tools/levelgen/LevelRequest.h"

class GenerationReport;
class GeneratorSettings;

// Makes every pack of a settings file. Each level has a seed of its own, drawn from the file's
// seed, its pack's id and its place in the pack, so the levels are made on several threads and
// the result is the same whatever the number of threads. Within each group the levels go
// easiest first; a level already given in the file is made again from a new seed.
class PackFileGenerator {
public:
    // New seeds tried for a level that repeats an earlier one.
    static constexpr int MAX_REPEATS = 100;

    explicit PackFileGenerator(int threads) : m_threads(threads < 1 ? 1 : threads) {}

    // False, with the reason in error, when some level could not be made.
    bool Generate(const GeneratorSettings& settings, std::vector<GeneratedPack>& packs, GenerationReport& report,
                  std::string& error);

private:
    static std::uint32_t _Mix(std::uint32_t seed, std::uint64_t value);
    struct Slot {
        size_t pack = 0;
        LevelRequest request;
        std::uint32_t seed = 0;
        bool made = false;
        double seconds = 0.0;
        GeneratedPack::Level level;
    };

    // The levels of one group of a pack, first and last + 1.
    struct Group {
        size_t pack = 0;
        size_t begin = 0;
        size_t end = 0;
    };

    static void _Plan(const GeneratorSettings& settings, std::vector<GeneratedPack>& packs, std::vector<Slot>& slots,
                      std::vector<Group>& groups);
    void _MakeAll(std::vector<Slot>& slots) const;
    // Takes the levels in order into their packs, making again those that repeat an earlier one.
    static bool _Collect(std::vector<Slot>& slots, std::vector<GeneratedPack>& packs, GenerationReport& report,
                         std::string& error);
    static void _MakeOne(Slot& slot);

    int m_threads;
};

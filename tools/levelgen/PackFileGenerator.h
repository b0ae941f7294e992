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

    static std::uint32_t Mix(std::uint32_t seed, std::uint64_t value);

private:
    struct Slot {
        size_t pack = 0;
        LevelRequest request;
        std::uint32_t seed = 0;
        bool made = false;
        double seconds = 0.0;
        GeneratedPack::Level level;
    };

    void _MakeAll(std::vector<Slot>& slots) const;
    static void _MakeOne(Slot& slot);

    int m_threads;
};

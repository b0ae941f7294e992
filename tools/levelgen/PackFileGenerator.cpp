/*
 * Plans all levels of a settings file as a flat list of slots, makes them in parallel, then
 * gathers them on one thread. _Plan gives each slot its seed before any thread starts, and each
 * thread writes only to slots it has claimed, so timing cannot affect the levels. _Collect walks
 * the slots in planned order, which settles which of two equal levels is remade. Sorting comes
 * last, because the group ranges are positions in the filled level lists.
 */
#include "tools/levelgen/PackFileGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "kzlib/core/kzStringHash.h"
#include "tools/levelgen/Difficulty.h"
#include "tools/levelgen/GenerationReport.h"
#include "tools/levelgen/GeneratorSettings.h"
#include "tools/levelgen/LevelFactory.h"
#include "tools/levelgen/PackFileWriter.h"

// Adding 1 to value makes place 0 shift the state too, instead of leaving the bare seed.
std::uint32_t PackFileGenerator::_Mix(std::uint32_t seed, std::uint64_t value) {
    // The SplitMix64 finaliser: nearby inputs give unrelated seeds.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | 0x5EEDu) + (value + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// Runs again for a repeated level, so seconds holds the time of the last attempt only.
void PackFileGenerator::_MakeOne(Slot& slot) {
    const auto start = std::chrono::steady_clock::now();
    slot.made = LevelFactory::Make(slot.request, slot.seed, slot.level);
    slot.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PackFileGenerator::_MakeAll(std::vector<Slot>& slots) const {
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one thread. The slots vector must not grow or
        // shrink while this runs.
        for (size_t i = next++; i < slots.size(); i = next++) {
            _MakeOne(slots[i]);
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works as well: with m_threads = 4, three are started.
    for (int i = 1; i < m_threads; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Slots keep pointers to the tutorial levels inside settings, so settings must stay alive and
// unchanged until _Collect is done.
void PackFileGenerator::_Plan(const GeneratorSettings& settings, std::vector<GeneratedPack>& packs,
                              std::vector<Slot>& slots, std::vector<Group>& groups) {
    const int days = settings.daily ? settings.days : 1;
    for (int day = 0; day < days; ++day) {
        for (size_t index = 0; index < settings.packs.size(); ++index) {
            const PackSettings& pack = settings.packs[index];
            GeneratedPack generated;
            generated.id = settings.daily ? PackFileWriter::DailyId(day, static_cast<int>(index)) : pack.id;
            generated.name = pack.name;
            generated.daily = settings.daily;
            generated.scale = pack.scale;
            generated.color = pack.color;
            // The seed hangs on the id, not on the pack's position, so moving a classic pack
            // within the file keeps its seeds.
            const std::uint32_t packSeed = _Mix(settings.seed, kzStringHash::Hash64(generated.id));
            size_t place = 0;
            auto addSlot = [&](const LevelRequest& request) {
                Slot slot;
                // The pack is pushed after its slots are planned, so packs.size() is already its
                // index.
                slot.pack = packs.size();
                slot.request = request;
                slot.seed = _Mix(packSeed, place++);
                slots.push_back(slot);
            };
            for (const PackSettings::TutorialLevel& tutorial : pack.tutorial) {
                addSlot({tutorial.size, LEVEL_DIFF_EASY, &tutorial});
            }
            for (const PackSettings::Group& group : pack.groups) {
                const size_t begin = place;
                for (int i = 0; i < group.count; ++i) {
                    addSlot({group.size, group.band, nullptr});
                }
                // Tutorial levels take the first places: after 2 of them, groups of 3 and 5 levels
                // cover [2, 5) and [5, 10).
                groups.push_back({packs.size(), begin, place});
            }
            packs.push_back(generated);
        }
    }
}

bool PackFileGenerator::_Collect(std::vector<Slot>& slots, std::vector<GeneratedPack>& packs,
                                 GenerationReport& report, std::string& error) {
    std::set<std::string> given;
    for (Slot& slot : slots) {
        for (int repeat = 1; slot.made && given.count(slot.level.cells) > 0 && repeat <= MAX_REPEATS; ++repeat) {
            // Each retry mixes the seed of the previous one, so the seeds form a chain that is the
            // same on each run.
            slot.seed = _Mix(slot.seed, static_cast<std::uint64_t>(repeat));
            _MakeOne(slot);
        }
        const std::string& id = packs[slot.pack].id;
        if (!slot.made) {
            error = "pack " + id + ": found no " + std::string(Difficulty::NameOf(slot.request.band)) + " " +
                    (slot.request.tutorial != nullptr ? "tutorial " : "") + "level of size " +
                    std::to_string(slot.request.size);
            return false;
        }
        // Still a repeat after MAX_REPEATS new seeds. For a level that passes, this insert is what
        // later slots are compared with.
        if (!given.insert(slot.level.cells).second) {
            error = "pack " + id + ": every new seed repeats a level already given";
            return false;
        }
        report.AddLevelTime(slot.request.size, slot.seconds);
        packs[slot.pack].levels.push_back(slot.level);
    }
    return true;
}

bool PackFileGenerator::Generate(const GeneratorSettings& settings, std::vector<GeneratedPack>& packs,
                                 GenerationReport& report, std::string& error) {
    packs.clear();
    std::vector<Slot> slots;
    std::vector<Group> groups;
    _Plan(settings, packs, slots, groups);
    _MakeAll(slots);
    if (!_Collect(slots, packs, report, error)) {
        return false;
    }
    for (const Group& group : groups) {
        std::vector<GeneratedPack::Level>& levels = packs[group.pack].levels;
        // Only the group's own range is sorted, so tutorial levels keep their order. A stable sort
        // leaves levels of equal diff in planned order, whichever standard library is used.
        std::stable_sort(levels.begin() + static_cast<long>(group.begin), levels.begin() + static_cast<long>(group.end),
                         [](const GeneratedPack::Level& a, const GeneratedPack::Level& b) { return a.diff < b.diff; });
    }
    for (const GeneratedPack& pack : packs) {
        report.AddPack(pack);
    }
    return true;
}

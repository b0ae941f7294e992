// A classic and a daily pack file (the input's text before and after its first NUL byte),
// packed as the game's pack files are and read through the registry, whose rotation and packs
// must stay within their bounds; then the daily lists of every day the menus show, and a hint on
// the empty board of every level offered.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "fuzz/PackFile.h"
#include "game/model/Level.h"
#include "game/play/Hint.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/core/kzGenerics.h"

namespace {

struct HintAccess : Hint {
    using Hint::_ShowHint;
};

void hintOn(const std::vector<std::string>& rows) {
    Level level;
    if (!level.Init(rows, true)) {
        return;
    }
    level.ComputeRaysLocations();
    HintAccess::_ShowHint(
        &level, [](Coords, HLMode, CType) {}, [](RC&, HLMode) {}, [](const char*, RC*, CType) {}, HINT_BUTTON);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kzgame_fuzz_packs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    Packs packs;
    // A fixed day, so that a run repeats.
    packs.TEST_SetClock([] { return static_cast<std::time_t>(1767225600); });
    packs.PreLoad(writePackFile(folder, "classic", input.substr(0, split)));
    packs.PreLoad(writePackFile(folder, "daily", split == std::string::npos ? std::string() : input.substr(split + 1)));
    packs.Load();
    if (packs.GetDays() > Packs::MAX_ROTATION_DAY + 1 || packs.GetPacksPerDay() > Packs::MAX_PACKS_PER_DAY) {
        __builtin_trap();
    }

    std::vector<Pack*> offered;
    for (int i = 0; i < packs.GetNbClassicPacks(); ++i) {
        offered.push_back(packs.GetClassicPack(i));
    }
    for (int day = 0; day < Packs::DAYS_SHOWN; ++day) {
        for (Pack* pack : packs.GetDailyPacks(day)) {
            offered.push_back(pack);
        }
    }
    for (Pack* pack : offered) {
        if (pack->GetNbLevels() > static_cast<int>(Pack::MAX_LEVELS)) {
            __builtin_trap();
        }
        std::string minSize;
        std::string maxSize;
        LevelDiff minDiff{};
        LevelDiff maxDiff{};
        pack->GetMinMaxInfos(minSize, maxSize, minDiff, maxDiff);
        pack->GetAnalyticsName();
        for (int level = 0; level < pack->GetNbLevels(); ++level) {
            hintOn(pack->GetLevelDef(static_cast<unsigned>(level)));
        }
    }
    return 0;
}

// A whole save record, as any text behind a good integrity tail, restored against the
// project's own test packs, played a little (a level completed, hints used, a board left in
// progress, the volumes turned), saved, and read back: the copy read back must be the record
// that was saved, with every value in its range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "fuzz/PackFile.h"
#include "engine/platform/FileUtils.h"
#include "game/model/Level.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/save/kzSerializer.h"

namespace {

std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KZ_TEST_FIXTURES) + "/progress/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test packs, loaded once, on a fixed day.
Packs& testPacks() {
    static Packs* packs = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("kzgame_fuzz_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::FileUtils::getInstance().setWritablePath(folder.string());
        auto* loaded = new Packs();
        loaded->TEST_SetClock([] { return static_cast<std::time_t>(1767225600); });
        loaded->PreLoad(writePackFile(folder, "classic", readFixture("classic.packs.txt")));
        loaded->PreLoad(writePackFile(folder, "daily", readFixture("daily.packs.txt")));
        loaded->Load();
        return loaded;
    }();
    return *packs;
}

std::vector<uint8_t> tailed(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    std::vector<uint8_t> tail;
    kzSave::_ComputeIntegrityValue(image, tail);
    image.insert(image.end(), tail.begin(), tail.end());
    return image;
}

void playALittle(SaveData& save, Packs& packs, uint8_t choice) {
    std::vector<Pack*> candidates;
    for (int i = 0; i < packs.GetNbClassicPacks(); ++i) {
        candidates.push_back(packs.GetClassicPack(i));
    }
    for (Pack* pack : packs.GetDailyPacks(choice % Packs::DAYS_SHOWN)) {
        candidates.push_back(pack);
    }
    if (candidates.empty()) {
        return;
    }
    Pack* pack = candidates[choice % candidates.size()];
    const int levels = pack->GetNbLevels();
    LevelStats stats;
    stats.hints = choice;
    stats.usedIndicators = choice & 1;
    save.AddCompletedLevel(pack, choice % levels, stats);
    save.AddHints(choice & 2 ? -1 : 3);
    const int inProgress = (choice / 3) % levels;
    Level level(pack->GetLevelDef(static_cast<unsigned>(inProgress)));
    save.GetLevelSave(pack, inProgress)->state.SetFromLevel(&level);
    save.IncSound();
    save.DecMusic();
    save.playTime = SaveRanges::AddSeconds(save.playTime, 1.5f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    Packs& packs = testPacks();

    std::vector<uint8_t> image = tailed(data, size);
    kzSaveRWWrapperVector restored(image);
    SaveData save;
    save.LoadGame(restored);
    playALittle(save, packs, size > 0 ? data[size - 1] : 0);

    std::vector<uint8_t> written;
    kzSaveRWWrapperVector out(written);
    if (!save.SaveGame(&out)) {
        __builtin_trap();
    }
    // Whatever was read, the game writes only values in their ranges.
    SaveData again;
    kzSaveRWWrapperVector in(written);
    if (!again.LoadGame(in) || again.HadValuesOutOfRange() ||
        kzSerializer::Serialize(again) != kzSerializer::Serialize(save)) {
        __builtin_trap();
    }
    return 0;
}

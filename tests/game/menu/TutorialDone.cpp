/*
 * Builds the save of a player who has completed every level of pack "A" and writes it where the
 * desktop program looks. The PlayScreen supplies the packs; the writable path is set and its
 * directory created before the save is loaded, marked and stored.
 */
#include "tests/game/menu/TutorialDone.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "game/progress/PackSave.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "tests/game/play/PlayScreen.h"

namespace menutest {

void MarkTutorialDone(SaveData& save, Packs& packs) {
    Pack* tutorial = packs.GetPack("A");
    ASSERT_NE(tutorial, nullptr);
    for (int i = 0; i < tutorial->GetNbLevels(); ++i) {
        save.GetPackSave(tutorial)->_SetCompleted(i);
    }
    save.completedClassic[4] = tutorial->GetNbLevels();
    save.latestLevelPackId = tutorial->GetId();
    // Levels count from 0, so the last one is the count minus one.
    save.latestLevelLevelId = tutorial->GetNbLevels() - 1;
}

void WriteTutorialDoneSave(const std::string& home, float width, float height) {
    playtest::PlayScreen screen(playtest::PlayScreen::GameClassicPacks(), width, height);
    const std::string writable = home + ".local/share/kzgame/";
    engine::FileUtils::getInstance().setWritablePath(writable);
    std::filesystem::create_directories(writable);
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    SaveData save(false);
    save.LoadGame(file);
    MarkTutorialDone(save, screen.packs.packs);
    ASSERT_TRUE(save.SaveGame(&file));
    // Leaves no static pointer to the local save, which is destroyed on return.
    SaveData::Main = nullptr;
}

}  // namespace menutest

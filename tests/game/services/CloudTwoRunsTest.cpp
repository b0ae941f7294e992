// Two runs of the game as the desktop runs it, headless over the built asset tree, with the
// desktop's game-services stand-in keeping its cloud copy in the writable folder: progress made
// in the first run comes back in the second after the local save is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameServicesHost.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/play/GMGame.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/services/kzAnalytics.h"
#include "tests/game/app/GameRun.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

class CloudTwoRunsTest : public GameRun {
protected:
    void TearDown() override {
        GameRun::TearDown();
        engine::JavaHost::instance().reset();
    }

    // One run: the stand-in answers as the desktop program's does, from the run's start.
    void Launch() {
        engine::JavaHost::instance().reset();
        engine::AnalyticsHost::instance().clear();
        engine::GameServicesHost::instance().attach(engine::JavaHost::instance(), m_folder.path() + "cloud/");
        GameRun::Launch();
    }
    static std::vector<std::string> CloudEvents() {
        std::vector<std::string> names;
        for (const engine::AnalyticsHost::Event& event : engine::AnalyticsHost::instance().events()) {
            if (event.name.rfind("cloud_save_", 0) == 0) {
                names.push_back(event.name.substr(11));
            }
        }
        return names;
    }

};

TEST_F(CloudTwoRunsTest, ASecondRunWithoutItsLocalSaveAdoptsTheFirstRunsCloudCopy) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return GMGame::Get() != nullptr && GMGame::Get()->GetState() == GMGame::GS_PLAYING; }));
    GMGame& game = *GMGame::Get();
    for (Cell* cell : game.GetLevel()->GetCells()) {
        cell->current = cell->solution;
    }
    game.LevelChanged();
    ASSERT_TRUE(RunUntil([] { return GMGame::Get()->GetState() == GMGame::GS_LEVEL_COMPLETE; }, 120));
    Frames(2);
    const float firstPlayTime = SaveData::Main->playTime;
    const std::string cloudCopy = engine::GameServicesHost::instance().snapshot("save");
    EXPECT_FALSE(cloudCopy.empty());
    const std::vector<std::string> firstEvents = CloudEvents();
    ASSERT_GE(firstEvents.size(), 3u);
    EXPECT_EQ(firstEvents.back(), "saved");
    Stop();

    for (const char* file : {"debug_qmt.sav", "debug_qmtnew.sav", "debug_qmtprevious.sav"}) {
        std::filesystem::remove(m_folder.path() + file);
    }
    testsupport::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([&] { return m_game->GetGameMode() != nullptr; }));
    Frames(5);
    EXPECT_TRUE(log.contains(": Load Cloud save 0"));
    EXPECT_TRUE(SaveData::Main->CompletedAtLeastOneLevel());
    EXPECT_GE(SaveData::Main->playTime, firstPlayTime);
    // The copy arrived before the start chose the screen: the player is past the tutorial.
    EXPECT_EQ(m_game->GetGameModeId(), GMMainMenu::MODE_ID);
    const std::vector<std::string> events = CloudEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 1], "loaded");
}

}  // namespace

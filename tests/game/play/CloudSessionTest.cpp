// Two runs of the desktop program share progress through its game-services stand-in, which keeps
// the cloud copy in the writable folder: after the local save is lost, the second run adopts the
// cloud copy of the first run's solved level at start. Adopting writes nothing (the next save
// does), so the second run shows it in its log and in the screen the start chooses: a player with
// a completed level starts at the main menu, where a fresh save starts in the first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/play/PlayScreen.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

// Enough for the start-up load, the stand-in's sign-in and the cloud copy's arrival.
constexpr int SECOND_RUN_FRAMES = 600;

TEST(CloudSession, ASecondRunWithoutTheLocalSaveAdoptsTheFirstRunsCloudCopy) {
    const std::string packs = playtest::PlayScreen::GameClassicPacks();
    testsupport::TempFolder home;
    const std::string writable = home.path() + ".local/share/kzgame/";
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/cloud_session/";
    std::filesystem::create_directories(out);
    const std::string scriptFile = home.path() + "session.txt";
    const std::string script = playtest::SolveScript(packs, "B", 0, out);
    ASSERT_FALSE(script.empty());
    std::ofstream(scriptFile) << script;

    const std::string first =
        playtest::DesktopCommand(home.path(), "--headless --script " + scriptFile + " -r1280x720 -level=B:0");
    const testsupport::ToolRun firstRun = testsupport::runDesktop(first, home.path() + "first.log");
    ASSERT_EQ(firstRun.status, 0) << first << "\n" << firstRun.output;
    ASSERT_TRUE(playtest::LevelCompletedInSave(home.path(), packs, "B", 0)) << firstRun.output;
    ASSERT_FALSE(std::filesystem::is_empty(writable + "cloud/")) << firstRun.output;

    for (const char* file : {"qmt.sav", "qmtnew.sav", "qmtprevious.sav"}) {
        std::filesystem::remove(writable + file);
    }
    const std::string second =
        playtest::DesktopCommand(home.path(), "--headless --frames " + std::to_string(SECOND_RUN_FRAMES) + " -r1280x720");
    const testsupport::ToolRun secondRun = testsupport::runDesktop(second, home.path() + "second.log");
    ASSERT_EQ(secondRun.status, 0) << second << "\n" << secondRun.output;
    EXPECT_NE(secondRun.output.find(": Load Cloud save 0"), std::string::npos) << secondRun.output;
    EXPECT_NE(secondRun.output.find("game mode GMMainMenu at the end"), std::string::npos) << secondRun.output;
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/play/PlayScreen.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

using playtest::CellOnScreen;
using playtest::PlayScreen;
using playtest::SESSION_HEIGHT;
using playtest::SESSION_WIDTH;

TEST(PlaySession, TheFirstLevelOfPackBIsSolvedWithTapsAndDrags) {
    const std::string packs = PlayScreen::GameClassicPacks();
    const std::vector<std::string> rows = playtest::SolutionRows(packs, "B", 0);
    ASSERT_FALSE(rows.empty());
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());

    // The script's cells are worked out from the screen size; they must match the play screen's layout.
    {
        PlayScreen screen(packs, SESSION_WIDTH, SESSION_HEIGHT);
        screen.Start("B", 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Vec2 laidOut = screen.CellPoint(x, y);
                EXPECT_NEAR(CellOnScreen(x, y, width, height).x, laidOut.x, 1.0f);
                EXPECT_NEAR(CellOnScreen(x, y, width, height).y, SESSION_HEIGHT - laidOut.y, 1.0f);
            }
        }
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/play_session/";
    std::filesystem::create_directories(out);
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << playtest::SolveScript(packs, "B", 0, out);

    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        std::filesystem::remove(out + shot);
    }
    const std::string command =
        playtest::DesktopCommand(home.path(), "--headless --script " + scriptFile + " -r1280x720 -level=B:0");
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        EXPECT_TRUE(std::filesystem::exists(out + shot)) << shot;
    }

    // The save the session left says the level is complete.
    EXPECT_TRUE(playtest::LevelCompletedInSave(home.path(), packs, "B", 0));
}

}  // namespace

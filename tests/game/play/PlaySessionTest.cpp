#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

using playtest::PlayScreen;

constexpr float WIDTH = 1280;
constexpr float HEIGHT = 720;

// The rows of a level's solution in the game's pack file, as a script writer reads them.
std::vector<std::string> SolutionRows(const std::string& packs, const std::string& packId, int level) {
    std::istringstream lines(packs);
    for (std::string line; std::getline(lines, line);) {
        Json::Value pack;
        if (Json::Reader().parse(line, pack) && pack["id"].asString() == packId) {
            std::istringstream cells(pack["levels"][level]["cells"].asString());
            std::vector<std::string> rows;
            for (std::string row; cells >> row;) {
                rows.push_back(row);
            }
            return rows;
        }
    }
    return {};
}

// Where a cell's centre is on a landscape screen without insets, in window points from the top
// left: the board takes the safe area right of the menu column (30 %) below the level number's
// strip (12 %), less a margin of 1.5 % of the smaller side, and its cells are as big as the
// tighter of the two sides allows (never above a sixth of the width).
engine::Vec2 CellOnScreen(int x, int y, int width, int height) {
    const float margin = 0.015f * HEIGHT;
    const float left = 0.3f * WIDTH + margin;
    const float boardWidth = 0.7f * WIDTH - 2 * margin;
    const float boardHeight = 0.88f * HEIGHT - 2 * margin;
    const float cell = std::min({boardWidth / static_cast<float>(width), boardHeight / static_cast<float>(height),
                                 boardWidth / 6});
    const float centreX = left + boardWidth / 2;
    const float centreYFromTop = HEIGHT - (margin + boardHeight / 2);
    return engine::Vec2(centreX + cell * (static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2),
                        centreYFromTop + cell * (static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2));
}

// A button's centre in window points from the top left.
engine::Vec2 ButtonOnScreen(engine::Node* button) {
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return engine::Vec2(centre.x, HEIGHT - centre.y);
}

std::string Point(const engine::Vec2& p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

TEST(PlaySession, TheFirstLevelOfPackBIsSolvedWithTapsAndDrags) {
    const std::string packs = PlayScreen::GameClassicPacks();
    const std::vector<std::string> rows = SolutionRows(packs, "B", 0);
    ASSERT_FALSE(rows.empty());
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());

    // The bar and the hint button are placed by the play screen's layout of that screen size;
    // the board's cells are worked out above and checked against the same layout.
    engine::Vec2 lightButton;
    engine::Vec2 blockButton;
    engine::Vec2 hintButton;
    {
        PlayScreen screen(packs, WIDTH, HEIGHT);
        GMGame& game = screen.Start("B", 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Vec2 laidOut = screen.CellPoint(x, y);
                EXPECT_NEAR(CellOnScreen(x, y, width, height).x, laidOut.x, 1.0f);
                EXPECT_NEAR(CellOnScreen(x, y, width, height).y, HEIGHT - laidOut.y, 1.0f);
            }
        }
        lightButton = ButtonOnScreen(game.GetInput().GetBar()->GetItem(CT_LIGHT)->button);
        blockButton = ButtonOnScreen(game.GetInput().GetBar()->GetItem(CT_BLOCK)->button);
        hintButton = ButtonOnScreen(game.GetInGameMenu().GetHintButton());
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/play_session/";
    std::filesystem::create_directories(out);
    std::ostringstream script;
    script << "wait 10\nscreenshot " << out << "before.png\n";
    // Not-a-light marks along the first row's empty stretch, with the secondary button.
    int emptyEnd = 0;
    while (emptyEnd < width && rows[0][static_cast<size_t>(emptyEnd)] == '.') {
        ++emptyEnd;
    }
    if (emptyEnd > 1) {
        script << "drag " << Point(CellOnScreen(0, 0, width, height)) << " "
               << Point(CellOnScreen(emptyEnd - 1, 0, width, height)) << " 0.5 right\nwait 0.3\n";
    }
    const auto tapAll = [&](char piece) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == piece) {
                    script << "tap " << Point(CellOnScreen(x, y, width, height)) << "\nwait 0.2\n";
                }
            }
        }
    };
    script << "tap " << Point(lightButton) << "\nwait 0.2\n";
    tapAll('*');
    script << "tap " << Point(hintButton) << "\nwait 1\nscreenshot " << out << "hint.png\n";
    script << "tap " << Point(hintButton) << "\nwait 0.3\n";
    script << "tap " << Point(blockButton) << "\nwait 0.2\n";
    tapAll('X');
    script << "wait 5\nscreenshot " << out << "after.png\nwait 0.5\n";
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << script.str();

    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        std::filesystem::remove(out + shot);
    }
    const std::string command = "HOME=" + home.path() + " XDG_DATA_HOME=" + home.path() + ".local/share SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --script " + scriptFile + " -r1280x720 -level=B:0";
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        EXPECT_TRUE(std::filesystem::exists(out + shot)) << shot;
    }

    // The save the session left says the level is complete.
    PlayScreen screen(packs, WIDTH, HEIGHT);
    engine::FileUtils::getInstance().setWritablePath(home.path() + ".local/share/kzgame/");
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    SaveData saved(false);
    ASSERT_TRUE(saved.LoadGame(file));
    Pack* pack = screen.packs.packs.GetPack("B");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(saved.GetPackSave(pack)->IsLevelCompleted(0));
    SaveData::Main = nullptr;
}

}  // namespace

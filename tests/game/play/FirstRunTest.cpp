#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/widgets/Menu.h"
#include "game/play/EOLAnim.h"
#include "game/play/EOLNode.h"
#include "game/play/GMGame.h"
#include "game/play/InputBarNode.h"
#include "game/play/Tutorial.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

using playtest::PlayScreen;
using playtest::SolutionRows;

constexpr float WIDTH = 1280;
constexpr float HEIGHT = 720;
// The tutorial's texts come in one second after a level starts; the board is laid out by then.
constexpr float SETTLE = 3.0f;

// A node's centre in window points from the top left.
engine::Vec2 OnScreen(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return engine::Vec2(centre.x, HEIGHT - centre.y);
}

std::string Point(const engine::Vec2& p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

// Where the script taps on one tutorial level: the board's cells, the bar's buttons and the
// end-of-level screen's continue button, as the play screen lays them out at this size.
struct LevelPlaces {
    std::vector<std::string> rows;
    std::vector<engine::Vec2> cells;  // row by row
    engine::Vec2 light;
    engine::Vec2 block;
    bool hasBlock = false;
    engine::Vec2 continueButton;
};

LevelPlaces Places(const std::string& packs, int level) {
    LevelPlaces places;
    places.rows = SolutionRows(packs, "A", level);
    PlayScreen screen(packs, WIDTH, HEIGHT);
    GMGame& game = screen.Start("A", level);
    screen.Seconds(SETTLE);
    for (size_t y = 0; y < places.rows.size(); ++y) {
        for (size_t x = 0; x < places.rows[y].size(); ++x) {
            const engine::Vec2 p = screen.CellPoint(static_cast<int>(x), static_cast<int>(y));
            places.cells.emplace_back(p.x, HEIGHT - p.y);
        }
    }
    InputBarNode* bar = game.GetInput().GetBar();
    places.light = OnScreen(bar->GetItem(CT_LIGHT)->button);
    if (const InputBarItem* block = bar->GetItem(CT_BLOCK); block != nullptr && block->button != nullptr &&
                                                            block->button->isVisible()) {
        places.block = OnScreen(block->button);
        places.hasBlock = true;
    }
    std::string solved;
    for (const std::string& row : places.rows) {
        solved += (solved.empty() ? "" : " ") + row;
    }
    screen.SetBoard(solved);
    screen.Seconds(0.6f + EOLAnim::TOTAL_LENGTH + 2.0f);
    auto* eol = dynamic_cast<EOLNode*>(game.getChildByTag(GMGame::EOL_SCREEN_TAG));
    if (eol != nullptr) {
        auto* menu = dynamic_cast<engine::Menu*>(eol->GetContinueNode()->getChildByTag(EOLNode::CONTINUE_MENU_TAG));
        if (menu != nullptr && !menu->getChildren().empty()) {
            places.continueButton = OnScreen(menu->getChildren().front());
        }
    }
    return places;
}

TEST(FirstRun, TheTutorialIsPlayedThroughToTheLevelAfterIt) {
    const std::string packs = PlayScreen::GameClassicPacks();
    std::vector<LevelPlaces> levels;
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        levels.push_back(Places(packs, level));
        ASSERT_FALSE(levels.back().rows.empty()) << level;
        ASSERT_GT(levels.back().continueButton.x, 0) << "no continue button on level " << level;
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/first_run/";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ostringstream script;
    std::vector<std::string> shots = {"loading.png"};
    script << "wait 0.2\nscreenshot " << out << "loading.png\nwait 6\n";
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        const LevelPlaces& places = levels[static_cast<size_t>(level)];
        const std::vector<Coords>& toSet = Tutorial::CellsToSet(level);
        const int width = static_cast<int>(places.rows[0].size());
        script << "wait " << SETTLE << "\nscreenshot " << out << "level" << level << ".png\n";
        shots.push_back("level" + std::to_string(level) + ".png");
        for (char piece : {'*', 'X'}) {
            bool selected = false;
            for (const Coords& cell : toSet) {
                if (places.rows[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)] != piece) {
                    continue;
                }
                if (!selected) {
                    script << "tap " << Point(piece == '*' ? places.light : places.block) << "\nwait 0.3\n";
                    selected = true;
                }
                script << "tap " << Point(places.cells[static_cast<size_t>(cell.y * width + cell.x)]) << "\nwait 0.3\n";
            }
        }
        script << "wait " << (0.6f + EOLAnim::TOTAL_LENGTH + 2.0f) << "\nscreenshot " << out << "eol" << level << ".png\n";
        shots.push_back("eol" + std::to_string(level) + ".png");
        script << "tap " << Point(places.continueButton) << "\nwait 0.5\n";
    }
    script << "wait " << SETTLE << "\nscreenshot " << out << "after_tutorial.png\nwait 0.5\n";
    shots.push_back("after_tutorial.png");
    const std::string scriptFile = home.path() + "first_run.txt";
    std::ofstream(scriptFile) << script.str();

    const std::string command = "HOME=" + home.path() + " SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --script " + scriptFile + " -r1280x720";
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    for (const std::string& shot : shots) {
        EXPECT_TRUE(std::filesystem::exists(out + shot)) << shot;
    }

    PlayScreen screen(packs, WIDTH, HEIGHT);
    engine::FileUtils::getInstance().setWritablePath(home.path() + ".local/share/kzgame/");
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    SaveData saved(false);
    ASSERT_TRUE(saved.LoadGame(file));
    Pack* pack = screen.packs.packs.GetPack("A");
    ASSERT_NE(pack, nullptr);
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        EXPECT_TRUE(saved.GetPackSave(pack)->IsLevelCompleted(level)) << level;
    }
    EXPECT_FALSE(saved.GetPackSave(pack)->IsLevelCompleted(Tutorial::LEVELS));
    EXPECT_GT(saved.playTime, 10.0f);
    EXPECT_GT(saved.gamePlayTime, 1.0f);
    SaveData::Main = nullptr;
    std::filesystem::copy_file(home.path() + "desktop.log", out + "desktop.log");
}

// A first run finds no save copy and an empty cloud copy: that is how every player starts, and
// its log holds no line that reads as a fault.
TEST(FirstRun, ItsLogHoldsNoErrorLine) {
    testsupport::TempFolder home;
    const std::string command = playtest::DesktopCommand(home.path(), "--headless --frames 600 -r1280x720");
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    std::istringstream lines(run.output);
    std::vector<std::string> faults;
    for (std::string line; std::getline(lines, line);) {
        for (const char* mark : {"Error", "ERROR", "error:", "cannot", "could not"}) {
            if (line.find(mark) != std::string::npos) {
                faults.push_back(line);
                break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    EXPECT_NE(run.output.find("game mode GMGame at the end"), std::string::npos) << run.output;
}

}  // namespace

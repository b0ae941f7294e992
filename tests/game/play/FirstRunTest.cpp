/*
 * Drives the desktop program as a new player would and judges it from outside by exit status, log,
 * pictures and save. The two tutorial tests ask playtest::Places where the cells and buttons of a
 * level lie, then turn these points into a script of taps, waits and screenshots that a headless
 * run plays back. The points fit only while that run uses the same window size and the script lets
 * each board settle before it taps. Each run gets its own new home folder, so it starts without a
 * save.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Image.h"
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
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

using playtest::PlayScreen;
using playtest::Point;

constexpr float WIDTH = 1280;
constexpr float HEIGHT = 720;
// The tutorial's texts come in one second after a level starts; the board is laid out by then.
constexpr float SETTLE = 3.0f;

TEST(FirstRun, TheTutorialIsPlayedThroughToTheLevelAfterIt) {
    const std::string packs = PlayScreen::GameClassicPacks();
    std::vector<playtest::LevelPlaces> levels;
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        levels.push_back(playtest::Places(packs, "A", level, WIDTH, HEIGHT, SETTLE));
        ASSERT_FALSE(levels.back().rows.empty()) << level;
        ASSERT_GT(levels.back().continueButton.x, 0) << "no continue button on level " << level;
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/first_run/";
    // Clears the pictures of an earlier run, which would otherwise satisfy the exists checks at
    // the end even if this run took none.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ostringstream script;
    std::vector<std::string> shots = {"loading.png"};
    script << "wait 0.2\nscreenshot " << out << "loading.png\nwait 6\n";
    for (int level = 0; level < Tutorial::LEVELS; ++level) {
        const playtest::LevelPlaces& places = levels[static_cast<size_t>(level)];
        const std::vector<Coords>& toSet = Tutorial::CellsToSet(level);
        // The cells in places are listed row by row, so cell (x, y) is at y * width + x: on a
        // board 5 wide, cell (2, 1) is number 7.
        const int width = static_cast<int>(places.rows[0].size());
        script << "wait " << SETTLE << "\nscreenshot " << out << "level" << level << ".png\n";
        shots.push_back("level" + std::to_string(level) + ".png");
        // The cells are grouped by piece, lights first, so that each piece has to be picked in the
        // input bar just once per level. A level that needs no block gets no tap on the block
        // button.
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
        // The wait outlasts the end-of-level animation by 2.6 seconds, so both the picture and the
        // tap on the continue button come after it.
        script << "wait " << (0.6f + EOLAnim::TOTAL_LENGTH + 2.0f) << "\nscreenshot " << out << "eol" << level << ".png\n";
        shots.push_back("eol" + std::to_string(level) + ".png");
        script << "tap " << Point(places.continueButton) << "\nwait 0.5\n";
    }
    script << "wait " << SETTLE << "\nscreenshot " << out << "after_tutorial.png\nwait 0.5\n";
    shots.push_back("after_tutorial.png");
    const std::string scriptFile = home.path() + "first_run.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program is started to read it.
    std::ofstream(scriptFile) << script.str();

    // HOME set in front of the command holds for the child alone and sends its save into the
    // temporary folder; the dummy driver lets SDL run without a sound device.
    const std::string command = "HOME=" + home.path() + " SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --script " + scriptFile + " -r1280x720";
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    for (const std::string& shot : shots) {
        EXPECT_TRUE(std::filesystem::exists(out + shot)) << shot;
    }

    // From here on the save is read back in this process. The writable path has to point at the
    // child's data folder before LoadGame reads the file, and screen supplies the pack that the
    // save is asked about.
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
    // Tutorial::LEVELS is also the index of the first level after the tutorial. The last tap on
    // continue opened it, but nothing was set there, so it must not count as completed.
    EXPECT_FALSE(saved.GetPackSave(pack)->IsLevelCompleted(Tutorial::LEVELS));
    EXPECT_GT(saved.playTime, 10.0f);
    EXPECT_GT(saved.gamePlayTime, 1.0f);
    // Main is static and outlives this test, so it must not be left pointing at the local saved.
    SaveData::Main = nullptr;
    std::filesystem::copy_file(home.path() + "desktop.log", out + "desktop.log");
}

// The tutorial's guidance as a new player meets it: a tap on a cell of the first level that may
// not change makes the cell to set glow in blue; on the second level a light on an empty cell is
// explained by the hint, whose red glow stays on while it is read.
TEST(FirstRun, TheTutorialPointsAtWhatToDo) {
    const std::string packs = PlayScreen::GameClassicPacks();
    const playtest::LevelPlaces first = playtest::Places(packs, "A", 0, WIDTH, HEIGHT, SETTLE);
    const playtest::LevelPlaces second = playtest::Places(packs, "A", 1, WIDTH, HEIGHT, SETTLE);
    ASSERT_FALSE(first.rows.empty());
    ASSERT_FALSE(second.rows.empty());
    // The script sets this one cell without picking a piece first, so it relies on the light being
    // selected at the start and on a single light completing the level.
    const Coords target = Tutorial::CellsToSet(0).front();
    ASSERT_EQ(first.rows[static_cast<size_t>(target.y)][static_cast<size_t>(target.x)], '*');
    Coords refused = Coords::Invalid;
    for (size_t y = 0; y < first.rows.size() && refused == Coords::Invalid; ++y) {
        for (size_t x = 0; x < first.rows[y].size(); ++x) {
            if (first.rows[y][x] == '.' && Coords(static_cast<int>(x), static_cast<int>(y)) != target) {
                refused = Coords(static_cast<int>(x), static_cast<int>(y));
                break;
            }
        }
    }
    ASSERT_NE(refused, Coords::Invalid);
    // An empty cell of the second level: a light there is wrong.
    Coords wrong = Coords::Invalid;
    for (size_t y = 0; y < second.rows.size() && wrong == Coords::Invalid; ++y) {
        const size_t x = second.rows[y].find('.');
        if (x != std::string::npos) {
            wrong = Coords(static_cast<int>(x), static_cast<int>(y));
        }
    }
    ASSERT_NE(wrong, Coords::Invalid);

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/tutorial_guidance/";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ostringstream script;
    script << "wait 6\nwait " << SETTLE << "\n";
    script << "tap " << Point(first.Cell(refused.x, refused.y)) << "\nwait 0.6\nscreenshot " << out << "blue_glow.png\n";
    script << "tap " << Point(first.Cell(target.x, target.y)) << "\nwait " << (0.6f + EOLAnim::TOTAL_LENGTH + 2.0f) << "\n";
    script << "tap " << Point(first.continueButton) << "\nwait 0.5\nwait " << SETTLE << "\n";
    script << "tap " << Point(second.light) << "\nwait 0.3\ntap " << Point(second.Cell(wrong.x, wrong.y))
           << "\nwait 0.8\nscreenshot " << out << "wrong_light.png\nwait 0.5\n";
    const std::string scriptFile = home.path() + "guidance.txt";
    std::ofstream(scriptFile) << script.str();
    const std::string command = "HOME=" + home.path() + " SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --script " + scriptFile + " -r1280x720";
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;

    // A quarter of a cell around a cell's centre.
    const auto around = [](const playtest::LevelPlaces& places, const Coords& cell) {
        // The cell pitch is measured between two neighbours in row 0. With a pitch of 80, half is
        // 20 and the result a 40 by 40 square, which leaves out the cell's borders.
        const float half = (places.Cell(1, 0).x - places.Cell(0, 0).x) / 4;
        const engine::Vec2 centre = places.Cell(cell.x, cell.y);
        return engine::Rect(centre.x - half, centre.y - half, 2 * half, 2 * half);
    };
    // The blue glow is a frame: along the cell's left and right sides, halfway up, where an
    // inner cell otherwise has only its dim outline.
    const auto sides = [](const playtest::LevelPlaces& places, const Coords& cell) {
        const float size = places.Cell(1, 0).x - places.Cell(0, 0).x;
        const engine::Vec2 centre = places.Cell(cell.x, cell.y);
        // For a cell of 100 the strips run from -56 to -38 and from 38 to 56 around the centre, so
        // each holds the cell's edge at 50 and reaches 6 into the neighbour. That is why the
        // target must not lie at the rim.
        return std::vector<engine::Rect>{{centre.x - 0.56f * size, centre.y - 0.25f * size, 0.18f * size, 0.5f * size},
                                         {centre.x + 0.38f * size, centre.y - 0.25f * size, 0.18f * size, 0.5f * size}};
    };
    const std::optional<engine::Image> blue = testsupport::readPng(out + "blue_glow.png");
    ASSERT_TRUE(blue);
    ASSERT_GT(target.x, 0);
    ASSERT_LT(target.x, static_cast<int>(first.rows[0].size()) - 1) << "an inner cell, away from the board's rim";
    int glow = 0;
    for (const engine::Rect& side : sides(first, target)) {
        // A pale blue such as (150, 180, 255) counts. White fails because its blue is no higher
        // than its red, and a dark blue such as (40, 60, 210) fails on red.
        glow += testsupport::countPixelsIn(*blue, side, [](int r, int, int b) { return b > 200 && r > 110 && b > r + 40; });
    }
    EXPECT_GT(glow, 100) << "the cell to set glows in blue";
    const std::optional<engine::Image> red = testsupport::readPng(out + "wrong_light.png");
    ASSERT_TRUE(red);
    // A strong red such as (230, 60, 50) counts, while white and yellow fail because their green
    // is too close to the red.
    EXPECT_GT(testsupport::countPixelsIn(*red, around(second, wrong), [](int r, int g, int b) { return r > 180 && r > g + 80 && r > b + 80; }), 20)
        << "the wrong light glows in red";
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
        // The search is case sensitive, and the lower-case form needs its colon, so a line like "0
        // errors" passes.
        for (const char* mark : {"Error", "ERROR", "error:", "cannot", "could not"}) {
            if (line.find(mark) != std::string::npos) {
                faults.push_back(line);
                break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // An empty log would pass the search above, so the closing line must also show that the run
    // got as far as the game mode.
    EXPECT_NE(run.output.find("game mode GMGame at the end"), std::string::npos) << run.output;
}

}  // namespace

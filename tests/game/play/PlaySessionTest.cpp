/*
 * Plays whole sessions in the desktop program, started as a separate process with a script of
 * taps, waits, resizes and screenshots. The script cannot ask the running program where things
 * are, so each test first works out the solution and the screen places, writes the script into a
 * temporary home folder, and runs the program on it. The outcome is then read from what the
 * process leaves behind: its exit status, the PNG files and the save in that home. The pixel
 * helpers turn screenshots into counts that are compared with loose thresholds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "game/play/EOLAnim.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

// The pixels of the popups' button text colour (255, 213, 0) in the bottom fifth of a screenshot.
int YellowNearTheBottom(const engine::Image& image) {
    // Integer arithmetic puts the first row at 576 for a height of 720 and at 1024 for 1280.
    int count = 0;
    for (int y = image.height() * 4 / 5; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)) * 4;
            // The limits leave room around (255, 213, 0), so softened letter edges count too,
            // while white fails on its blue channel.
            count += p[0] > 220 && p[1] > 180 && p[2] < 90 ? 1 : 0;
        }
    }
    return count;
}

// The statistics' values are written in (255, 213, 0); the bar's mark buttons are drawn in a
// pale blue that the space behind them never has.
bool Yellow(int r, int g, int b) { return r > 200 && g > 170 && b < 80; }
// Blue has to lead red by more than 40, which rules out white and grey: (255, 255, 255) fails
// because 255 is not above 295. Green is not looked at.
bool PaleBlue(int r, int, int b) { return b > 180 && b > r + 40; }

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
        // The scope ends this in-process screen before the desktop program is started. Start is
        // needed because CellPoint asks the running mode's grid.
        PlayScreen screen(packs, SESSION_WIDTH, SESSION_HEIGHT);
        screen.Start("B", 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Vec2 laidOut = screen.CellPoint(x, y);
                EXPECT_NEAR(CellOnScreen(x, y, width, height).x, laidOut.x, 1.0f);
                // The script's y runs down from the top while CellPoint's runs up from the bottom,
                // hence the subtraction from the height.
                EXPECT_NEAR(CellOnScreen(x, y, width, height).y, SESSION_HEIGHT - laidOut.y, 1.0f);
            }
        }
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/play_session/";
    std::filesystem::create_directories(out);
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << playtest::SolveScript(packs, "B", 0, out);

    // A picture left by an earlier run would satisfy the existence checks below, so the old ones
    // go first.
    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        std::filesystem::remove(out + shot);
    }
    const std::string command =
        playtest::DesktopCommand(home.path(), "--headless --script " + scriptFile + " -r1280x720 -level=B:0");
    // The save and the log land in the temporary home, so each run starts without progress from
    // another one.
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    for (const char* shot : {"before.png", "hint.png", "after.png"}) {
        EXPECT_TRUE(std::filesystem::exists(out + shot)) << shot;
    }

    // The save the session left says the level is complete.
    EXPECT_TRUE(playtest::LevelCompletedInSave(home.path(), packs, "B", 0));
}

// The end-of-level screen through a phone's rotation and back: right after each screen change
// the statistics are all there (the opening is not played again) and the input bar, gone since
// the level ended, does not come back over the screen.
TEST(PlaySession, TheEndOfLevelScreenThroughAScreenChange) {
    const std::string packs = PlayScreen::GameClassicPacks();
    // Both layouts are worked out beforehand: the taps use the landscape one, and the portrait one
    // is only for reading the screenshot taken after the resize.
    const playtest::LevelPlaces landscape = playtest::Places(packs, "B", 0, 1280, 720, 0);
    const playtest::LevelPlaces portrait = playtest::Places(packs, "B", 0, 720, 1280, 0);
    ASSERT_FALSE(landscape.rows.empty());
    ASSERT_EQ(landscape.statistics.size(), 4u);
    ASSERT_EQ(portrait.statistics.size(), 4u);
    ASSERT_EQ(portrait.markButtons.size(), 3u);

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/eol_screen_change/";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ostringstream script;
    script << "wait 10\n";
    // All lights first, then all blocks: one tap picks the piece in the bar, then each solution
    // cell holding it gets a tap. The short waits give each tap its own frames.
    for (char piece : {'*', 'X'}) {
        script << "tap " << playtest::Point(piece == '*' ? landscape.light : landscape.block) << "\nwait 0.3\n";
        for (size_t y = 0; y < landscape.rows.size(); ++y) {
            for (size_t x = 0; x < landscape.rows[y].size(); ++x) {
                if (landscape.rows[y][x] == piece) {
                    script << "tap " << playtest::Point(landscape.Cell(static_cast<int>(x), static_cast<int>(y))) << "\nwait 0.2\n";
                }
            }
        }
    }
    // The first wait outlasts the end-of-level animation by 2.6 seconds, so its picture shows the
    // finished screen. After each resize only 0.1 second passes before the picture, so an opening
    // that started over would still be missing statistics in it.
    script << "wait " << (0.6f + EOLAnim::TOTAL_LENGTH + 2.0f) << "\nscreenshot " << out << "eol.png\n"
           << "resize 720 1280\nwait 0.1\nscreenshot " << out << "eol_turned.png\nwait 1.5\n"
           << "resize 1280 720\nwait 0.1\nscreenshot " << out << "eol_back.png\nwait 0.5\n";
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << script.str();
    const std::string command = playtest::DesktopCommand(home.path(), "--headless --script " + scriptFile + " -r1280x720 -level=B:0");
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;

    struct Shot {
        const char* name;
        const playtest::LevelPlaces& places;
    };
    // The third picture is judged by the landscape places again, which shows that turning back
    // restores the first layout.
    for (const Shot& shot : {Shot{"eol.png", landscape}, Shot{"eol_turned.png", portrait}, Shot{"eol_back.png", landscape}}) {
        SCOPED_TRACE(shot.name);
        const std::optional<engine::Image> image = testsupport::readPng(out + shot.name);
        ASSERT_TRUE(image);
        for (const engine::Rect& statistic : shot.places.statistics) {
            // Only some yellow has to be there, not an exact text; more than 20 pixels in the
            // rectangle proves that a value is drawn.
            EXPECT_GT(testsupport::countPixelsIn(*image, statistic, Yellow), 20) << "a statistic at " << statistic.origin.x << "," << statistic.origin.y;
        }
        for (const engine::Rect& button : shot.places.markButtons) {
            // A few bluish pixels from the background are let through; a drawn button would give
            // many more.
            EXPECT_LT(testsupport::countPixelsIn(*image, button, PaleBlue), 50) << "a bar button at " << button.origin.x << "," << button.origin.y;
        }
    }
}

struct SessionScreen {
    const char* name;
    float width;
    float height;
};

// Runs the same session once per screen size. The name also goes into the output folder, so the
// runs don't overwrite each other's pictures.
class QuickLevelsSession : public ::testing::TestWithParam<SessionScreen> {};

// Four quick levels of pack B in a row, each solved with taps computed from the play screen's
// layout at that size, each followed by its end-of-level screen and the continue button: the
// fourth one offers harder levels, and the fifth level is reached and takes a light.
TEST_P(QuickLevelsSession, FourLevelsOfPackBLeadToTheFifth) {
    const SessionScreen& size = GetParam();
    const std::string packs = PlayScreen::GameClassicPacks();
    constexpr int QUICK_LEVELS = 4;
    std::vector<playtest::LevelPlaces> levels;
    // Runs one past QUICK_LEVELS, giving the places of levels 0 to 4: four to solve and a fifth to
    // arrive at.
    for (int level = 0; level <= QUICK_LEVELS; ++level) {
        levels.push_back(playtest::Places(packs, "B", level, size.width, size.height, 0));
        ASSERT_FALSE(levels.back().rows.empty()) << level;
        // Checked before the program is launched, so a level without a usable button place fails
        // here and not as a missed tap deep in the session.
        ASSERT_GT(levels.back().continueButton.x, 0) << level;
    }

    testsupport::TempFolder home;
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/quick_levels_" + size.name + "/";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ostringstream script;
    script << "wait 10\n";
    // Adds to the script the taps for one kind of piece: the piece's button in the bar, then each
    // cell where the solution has it. Called with '*' and then 'X', it completes a level.
    const auto tapAll = [&script](const playtest::LevelPlaces& places, char piece) {
        script << "tap " << playtest::Point(piece == '*' ? places.light : places.block) << "\nwait 0.3\n";
        for (size_t y = 0; y < places.rows.size(); ++y) {
            for (size_t x = 0; x < places.rows[y].size(); ++x) {
                if (places.rows[y][x] == piece) {
                    script << "tap " << playtest::Point(places.Cell(static_cast<int>(x), static_cast<int>(y))) << "\nwait 0.2\n";
                }
            }
        }
    };
    for (int level = 0; level < QUICK_LEVELS; ++level) {
        const playtest::LevelPlaces& places = levels[static_cast<size_t>(level)];
        script << "screenshot " << out << "level" << level << ".png\n";
        tapAll(places, '*');
        tapAll(places, 'X');
        script << "wait " << (0.6f + EOLAnim::TOTAL_LENGTH + 2.0f) << "\nscreenshot " << out << "eol" << level << ".png\n";
        // The continue tap leads to the next level, and the 4 seconds let it open before the next
        // round's screenshot and taps.
        script << "tap " << playtest::Point(places.continueButton) << "\nwait 4\n";
    }
    // The fifth level: one light where its solution has one.
    const playtest::LevelPlaces& fifth = levels.back();
    // Finds the first light in reading order. With rows ".X.." and "..*." the result is (2,1); the
    // loop condition stops at the first hit.
    Coords light = Coords::Invalid;
    for (size_t y = 0; y < fifth.rows.size() && light == Coords::Invalid; ++y) {
        const size_t x = fifth.rows[y].find('*');
        if (x != std::string::npos) {
            light = Coords(static_cast<int>(x), static_cast<int>(y));
        }
    }
    // Without a light in the solution there would be nothing to tap, and the pixel check at the
    // end would mean nothing.
    ASSERT_NE(light, Coords::Invalid);
    script << "screenshot " << out << "level4.png\n";
    script << "tap " << playtest::Point(fifth.light) << "\nwait 0.3\ntap " << playtest::Point(fifth.Cell(light.x, light.y))
           << "\nwait 1\nscreenshot " << out << "level4_light.png\nwait 0.5\n";
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << script.str();

    const std::string command = playtest::DesktopCommand(
        home.path(), "--headless --script " + scriptFile + " -r" + std::to_string(static_cast<int>(size.width)) + "x" +
                         std::to_string(static_cast<int>(size.height)) + " -level=B:0");
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    // The home folder is temporary, so the log is kept beside the pictures. copy_file fails if its
    // target exists, which the remove_all above rules out.
    std::filesystem::copy_file(home.path() + "desktop.log", out + "desktop.log");

    for (int level = 0; level < QUICK_LEVELS; ++level) {
        EXPECT_TRUE(playtest::LevelCompletedInSave(home.path(), packs, "B", level)) << level;
    }
    // One light was placed on the fifth level, which must not count as completing it.
    EXPECT_FALSE(playtest::LevelCompletedInSave(home.path(), packs, "B", QUICK_LEVELS));
    // The fourth screen, and only it, has the prompt's button at the bottom: the yellow letters
    // of its "OK" (a few hundred pixels, none without it).
    for (int level = 0; level < QUICK_LEVELS; ++level) {
        const std::optional<engine::Image> eol = testsupport::readPng(out + "eol" + std::to_string(level) + ".png");
        ASSERT_TRUE(eol) << level;
        // Levels 0 to 2 must stay under 20 yellow pixels and level 3 must pass 100; the gap
        // between the limits keeps stray pixels from deciding.
        if (level + 1 < QUICK_LEVELS) {
            EXPECT_LT(YellowNearTheBottom(*eol), 20) << level;
        } else {
            EXPECT_GT(YellowNearTheBottom(*eol), 100) << "the too-easy prompt at the bottom";
        }
    }
    const std::optional<engine::Image> shot = testsupport::readPng(out + "level4_light.png");
    ASSERT_TRUE(shot);
    const engine::Vec2 cell = fifth.Cell(light.x, light.y);
    // Four bytes per pixel, rows from the top: at a width of 1280, the point (100, 50) starts at
    // byte (50 * 1280 + 100) * 4 = 256400. The cell's place is already in screen pixels with y
    // running down, so it needs no flip.
    const std::uint8_t* p = shot->pixels().data() +
                            (static_cast<size_t>(cell.y) * static_cast<size_t>(shot->width()) + static_cast<size_t>(cell.x)) * 4;
    EXPECT_GT(p[0], 200) << "a light on the fifth level";
    EXPECT_GT(p[1], 180) << "a light on the fifth level";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Orientations, QuickLevelsSession,
                         ::testing::Values(SessionScreen{"landscape", 1280, 720}, SessionScreen{"portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<SessionScreen>& info) { return info.param.name; });

}  // namespace

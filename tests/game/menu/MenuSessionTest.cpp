// The desktop program visits every screen of the main menu in a scripted session, in landscape
// and in portrait: home, the classic list, a pack's levels, a level solved with taps and its
// end-of-level screen, back to the levels, the daily list, settings and the language choice,
// scrolling the lists by drags. The taps come from the menu's
// layout of that screen size worked out beforehand on a headless engine with the same save;
// each screenshot is checked where the layout puts things.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "game/menu/LevelsNode.h"
#include "game/menu/NavBar.h"
#include "game/menu/PackListNode.h"
#include "game/menu/PackNode.h"
#include "game/menu/Settings.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/progress/Pack.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/menu/MenuScreen.h"
#include "tests/game/menu/TutorialDone.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

using menutest::MenuScreen;
using playtest::PlayScreen;

struct Size {
    int width, height;
    bool landscape() const { return width > height; }
};

void PrintTo(const Size& size, std::ostream* os) { *os << size.width << "x" << size.height; }

struct Pixel {
    int r, g, b;
    int Brightest() const { return std::max({r, g, b}); }
};

// Window points from the top-left corner, as the script takes them.
struct Point {
    int x = 0, y = 0;
};

Point OnScreen(engine::Node* node, float height) {
    const engine::Vec2 p = MenuScreen::At(node, 0.5f, 0.5f);
    return Point{static_cast<int>(p.x), static_cast<int>(height - p.y)};
}

engine::Node* FindByName(engine::Node* node, const std::string& name) {
    return kzScenix::Enumerate(node, [&name](engine::Node* n) { return n->getName() == name; });
}

std::ostream& operator<<(std::ostream& os, const Point& p) { return os << p.x << " " << p.y; }

// Where the session taps, and the places its checks look at, from the layout of that size.
struct Places {
    Point classic, daily, settings, home;
    Point planet;
    Point tile;
    Point lightButton, blockButton;
    // The solution's lights and blocks, where the board shows their cells.
    std::vector<Point> lights, blocks;
    Point endOfLevelMenu, endOfLevelContinue;
    Point languageRow;
    Point header;
    Point title;
    int titleHalfWidth = 0;
    int titleHalfHeight = 0;
};

Point OnScreen(const engine::Vec2& world, float height) {
    return Point{static_cast<int>(world.x), static_cast<int>(height - world.y)};
}

Places ComputePlaces(const Size& size) {
    Places places;
    const float h = static_cast<float>(size.height);
    {
        MenuScreen screen(PlayScreen::GameClassicPacks(), static_cast<float>(size.width), h);
        // The game has a cloud interface, which adds its row to the options.
        kzCloudSave cloud;
        menutest::MarkTutorialDone(screen.screen.save, screen.screen.packs.packs);
        GMMainMenu& menu = screen.Open();
        const engine::Rect title = menu.GetHomeItems()[1]->ComputeLayoutedBBox();
        places.title = Point{static_cast<int>(title.getMidX()), static_cast<int>(h - title.getMidY())};
        places.titleHalfWidth = static_cast<int>(title.size.width / 2);
        places.titleHalfHeight = static_cast<int>(title.size.height / 2);
        const std::vector<NavBarItem>& items = menu.GetNavBar().GetItems();
        screen.Seconds(1.0f);
        places.home = OnScreen(items[0].item, h);
        places.classic = OnScreen(items[1].item, h);
        places.daily = OnScreen(items[2].item, h);
        places.settings = OnScreen(items[3].item, h);
        menu.SetPackSelectionScreen(false);
        screen.Seconds(1.0f);
        PackNode* planet = menu.GetPackList()->GetPackNode("B");
        places.planet = OnScreen(planet->GetPlanet(), h);
        menu.SetLevelSelectionScreen(planet->GetPack());
        screen.Seconds(1.0f);
        places.tile = OnScreen(menu.GetLevelGrid()->GetLevelNode(0), h);
        places.header = OnScreen(menu.GetLevelHeader(), h);
        menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
        screen.Seconds(1.0f);
        auto* options = dynamic_cast<kzUILayoutableMenu*>(
            FindByName(menu.GetSettings(), "menu_settings"));
        // The language row is the fifth from the bottom: language, units, rate and the two legal rows.
        places.languageRow = OnScreen(options->getChildren().at(options->getChildren().size() - 5), h);
    }
    {
        // The level's cells and buttons as its board shows them, then the end of the level once
        // its solution is on the board.
        const std::string packs = PlayScreen::GameClassicPacks();
        PlayScreen screen(packs, static_cast<float>(size.width), h);
        GMGame& game = screen.Start("B", 0);
        places.lightButton = OnScreen(game.GetInput().GetBar()->GetItem(CT_LIGHT)->button, h);
        places.blockButton = OnScreen(game.GetInput().GetBar()->GetItem(CT_BLOCK)->button, h);
        const std::vector<std::string> rows = playtest::SolutionRows(packs, "B", 0);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
                const char piece = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (piece == '*' || piece == 'X') {
                    (piece == '*' ? places.lights : places.blocks).push_back(OnScreen(screen.CellPoint(x, y), h));
                }
            }
        }
        std::string board;
        for (const std::string& row : rows) {
            board += (board.empty() ? "" : " ") + row;
        }
        screen.SetBoard(board);
        for (int i = 0; i < 600 && game.GetState() != GMGame::GS_EOL_SCREEN; ++i) {
            screen.Frames(1);
        }
        screen.Seconds(1.0f);
        engine::Node* endOfLevel = game.getChildByTag(GMGame::EOL_SCREEN_TAG);
        engine::Node* menuButton = endOfLevel != nullptr ? FindByName(endOfLevel, "UI:CBI button_menu") : nullptr;
        if (menuButton != nullptr) {
            places.endOfLevelMenu = OnScreen(menuButton, h);
        }
        if (engine::Node* button = endOfLevel != nullptr ? FindByName(endOfLevel, "continue") : nullptr) {
            places.endOfLevelContinue = OnScreen(button, h);
        }
    }
    return places;
}

class MenuSession : public ::testing::TestWithParam<Size> {
protected:
    std::optional<engine::Image> Load(const std::string& name) {
        return testsupport::readPng(m_out + name);
    }
    // The brightest channel in a square of half side half around p.
    static int Brightest(const engine::Image& image, const Point& p, int halfW, int halfH) {
        int best = 0;
        for (int y = p.y - halfH; y <= p.y + halfH; ++y) {
            for (int x = p.x - halfW; x <= p.x + halfW; ++x) {
                best = std::max(best, At(image, Point{x, y}).Brightest());
            }
        }
        return best;
    }
    // Pixels of a square around p that are yellow: the marked button of the bar, the title.
    static int YellowCount(const engine::Image& image, const Point& p, int half) {
        int n = 0;
        for (int y = p.y - half; y <= p.y + half; ++y) {
            for (int x = p.x - half; x <= p.x + half; ++x) {
                const Pixel px = At(image, Point{x, y});
                n += px.r > 170 && px.g > 130 && px.b < 110;
            }
        }
        return n;
    }
    // The share of pixels that differ by more than 40 on some channel in a square around p.
    static float ChangedShare(const engine::Image& a, const engine::Image& b, const Point& p, int half) {
        int changed = 0;
        int total = 0;
        for (int y = p.y - half; y <= p.y + half; y += 2) {
            for (int x = p.x - half; x <= p.x + half; x += 2) {
                const Pixel pa = At(a, Point{x, y});
                const Pixel pb = At(b, Point{x, y});
                changed += std::abs(pa.r - pb.r) > 40 || std::abs(pa.g - pb.g) > 40 || std::abs(pa.b - pb.b) > 40;
                ++total;
            }
        }
        return total > 0 ? static_cast<float>(changed) / static_cast<float>(total) : 0;
    }
    static Pixel At(const engine::Image& image, const Point& p) {
        const int x = std::clamp(p.x, 0, image.width() - 1);
        const int y = std::clamp(p.y, 0, image.height() - 1);
        const std::uint8_t* px = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
        return {px[0], px[1], px[2]};
    }

    std::string m_out;
};

TEST_P(MenuSession, EveryScreenAndBack) {
    const Size size = GetParam();
    const Places places = ComputePlaces(size);

    testsupport::TempFolder home;
    ASSERT_NO_FATAL_FAILURE(
        menutest::WriteTutorialDoneSave(home.path(), static_cast<float>(size.width), static_cast<float>(size.height)));

    m_out = std::string(KZ_TEST_OUTPUT) + "/menu_session/" + (size.landscape() ? "landscape_" : "portrait_");
    std::filesystem::create_directories(std::string(KZ_TEST_OUTPUT) + "/menu_session/");
    const int midX = size.width / 2;
    const int lower = size.height * 3 / 4;
    const int upper = size.height / 4;
    std::ostringstream script;
    script << "wait 8\nscreenshot " << m_out << "home.png\n";
    script << "tap " << places.classic << "\nwait 1.5\nscreenshot " << m_out << "classic.png\n";
    script << "tap " << places.planet << "\nwait 1.5\nscreenshot " << m_out << "levels.png\n";
    script << "tap " << places.tile << "\nwait 5\nscreenshot " << m_out << "level.png\n";
    // The level solved with taps, its end-of-level screen, and its menu button back to the grid.
    script << "tap " << places.lightButton << "\nwait 0.3\n";
    for (const Point& cell : places.lights) {
        script << "tap " << cell << "\nwait 0.2\n";
    }
    script << "tap " << places.blockButton << "\nwait 0.3\n";
    for (const Point& cell : places.blocks) {
        script << "tap " << cell << "\nwait 0.2\n";
    }
    script << "wait 6\nscreenshot " << m_out << "end_of_level.png\n";
    script << "tap " << places.endOfLevelMenu << "\nwait 5\nscreenshot " << m_out << "back.png\n";
    // Back from the level comes to its pack's grid; the back key leads on to the classic list.
    script << "key back\nwait 1.5\nscreenshot " << m_out << "back_to_list.png\n";
    script << "tap " << places.daily << "\nwait 1.5\nscreenshot " << m_out << "daily.png\n";
    script << "drag " << midX << " " << lower << " " << midX << " " << upper << " 0.5\nwait 2\nscreenshot " << m_out
           << "daily_scrolled.png\n";
    script << "tap " << places.classic << "\nwait 1.5\n";
    script << "drag " << midX << " " << lower << " " << midX << " " << upper << " 0.5\nwait 2\nscreenshot " << m_out
           << "classic_scrolled.png\n";
    script << "tap " << places.settings << "\nwait 1.5\nscreenshot " << m_out << "settings.png\n";
    script << "tap " << places.languageRow << "\nwait 1.5\nscreenshot " << m_out << "language.png\n";
    script << "key back\nwait 1\n";
    script << "drag " << midX << " " << lower << " " << midX << " " << upper << " 0.5\nwait 2\nscreenshot " << m_out
           << "settings_scrolled.png\n";
    script << "tap " << places.home << "\nwait 2\nscreenshot " << m_out << "home_again.png\n";
    const std::string scriptFile = home.path() + "session.txt";
    std::ofstream(scriptFile) << script.str();

    const std::vector<std::string> shots = {"home.png",         "classic.png",          "levels.png",
                                            "level.png",        "end_of_level.png",     "back.png",
                                            "back_to_list.png", "daily.png",            "daily_scrolled.png",
                                            "classic_scrolled.png", "settings.png",     "language.png",
                                            "settings_scrolled.png", "home_again.png"};
    for (const std::string& shot : shots) {
        std::filesystem::remove(m_out + shot);
    }
    const std::string command = "HOME=" + home.path() + " SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --script " + scriptFile + " -r" + std::to_string(size.width) + "x" +
                                std::to_string(size.height);
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    std::map<std::string, engine::Image> image;
    for (const std::string& shot : shots) {
        std::optional<engine::Image> loaded = Load(shot);
        ASSERT_TRUE(loaded) << shot;
        ASSERT_EQ(loaded->width(), size.width) << shot;
        image.emplace(shot, std::move(*loaded));
    }
    const int icon = 12;
    // Home: the title lit where its layout puts it, the bar's home button marked.
    for (const char* shot : {"home.png", "home_again.png"}) {
        EXPECT_GT(Brightest(image.at(shot), places.title, places.titleHalfWidth / 2, places.titleHalfHeight / 2), 200)
            << shot;
        EXPECT_GT(YellowCount(image.at(shot), places.title, places.titleHalfHeight / 2), 20) << shot;
        EXPECT_GT(YellowCount(image.at(shot), places.home, icon), 3) << shot;
        EXPECT_EQ(YellowCount(image.at(shot), places.classic, icon), 0) << shot;
    }
    // The classic list: its button marked, pack B's planet where the centring put it.
    EXPECT_GT(YellowCount(image.at("classic.png"), places.classic, icon), 3);
    EXPECT_GT(Brightest(image.at("classic.png"), places.planet, 4, 4), 100);
    // The pack's grid: its first tile, light, below the header; and again after the level.
    for (const char* shot : {"levels.png", "back.png"}) {
        EXPECT_GT(At(image.at(shot), places.tile).Brightest(), 170) << shot;
        EXPECT_GT(Brightest(image.at(shot), places.header, 40, 10), 150) << shot;
    }
    // The level replaced the grid; the solved level's end-of-level screen replaced the board.
    EXPECT_GT(ChangedShare(image.at("levels.png"), image.at("level.png"), places.tile, 20), 0.3f);
    EXPECT_GT(ChangedShare(image.at("level.png"), image.at("end_of_level.png"), places.endOfLevelContinue, 20), 0.3f);
    EXPECT_GT(YellowCount(image.at("end_of_level.png"), places.endOfLevelContinue, 10), 10);
    // Back to the classic list, at the place it was left.
    EXPECT_LT(ChangedShare(image.at("classic.png"), image.at("back_to_list.png"), places.planet, 20), 0.2f);
    EXPECT_GT(YellowCount(image.at("daily.png"), places.daily, icon), 3);
    EXPECT_EQ(YellowCount(image.at("daily.png"), places.classic, icon), 0);
    // The drags scrolled both lists.
    const Point middle{size.width / 2, size.height / 2};
    EXPECT_GT(ChangedShare(image.at("daily.png"), image.at("daily_scrolled.png"), middle, size.height / 4), 0.2f);
    EXPECT_GT(ChangedShare(image.at("back_to_list.png"), image.at("classic_scrolled.png"), middle, size.height / 4),
              0.2f);
    // Settings: its button marked; the language row opens the choice over it; a drag scrolls it.
    EXPECT_GT(YellowCount(image.at("settings.png"), places.settings, icon), 3);
    EXPECT_GT(ChangedShare(image.at("settings.png"), image.at("language.png"), middle, size.height / 4), 0.3f);
    EXPECT_GT(ChangedShare(image.at("settings.png"), image.at("settings_scrolled.png"), places.languageRow, 20), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Orientations, MenuSession, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         [](const auto& info) { return info.param.landscape() ? "Landscape" : "Portrait"; });

}  // namespace

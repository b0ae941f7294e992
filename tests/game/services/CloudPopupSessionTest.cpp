// Desktop sessions that start signed out of the game services. From the settings, the game
// services' popup offers only "Sign in"; its tap signs the player in, and the popup then offers
// the save to the cloud, the achievements and the leaderboards, whose screens the stand-in names
// in its log. Every tap is where the popup's layout of that screen size puts its item; each
// screenshot is checked there. The program's sign-in key signs in from outside the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/resources/Image.h"
#include "engine/widgets/MenuItemSprite.h"
#include "game/menu/NavBar.h"
#include "game/menu/Settings.h"
#include "game/services/CloudAchUI.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzGPG.h"
#include "kzlib/services/kzLeaderboards.h"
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

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Window points from the top-left corner, as the script takes them.
struct Point {
    int x = 0, y = 0;
};

std::ostream& operator<<(std::ostream& os, const Point& p) { return os << p.x << " " << p.y; }

Point OnScreen(engine::Node* node) {
    const engine::Vec2 p = MenuScreen::At(node, 0.5f, 0.5f);
    return Point{static_cast<int>(p.x), static_cast<int>(HEIGHT - p.y)};
}

engine::Node* FindByName(engine::Node* node, const std::string& name) {
    return kzScenix::Enumerate(node, [&name](engine::Node* n) { return n->getName() == name; });
}

// One of the popup's items: its centre, and points of its face left and right of its text.
struct Item {
    Point centre;
    std::vector<Point> face;
};

std::ostream& operator<<(std::ostream& os, const Item& item) { return os << item.centre; }

Item ItemOnScreen(engine::Node* node) {
    Item item{OnScreen(node), {}};
    for (const float fx : {0.04f, 0.06f, 0.08f, 0.92f, 0.94f, 0.96f}) {
        for (const float fy : {0.3f, 0.5f, 0.7f}) {
            const engine::Vec2 p = MenuScreen::At(node, fx, fy);
            item.face.push_back(Point{static_cast<int>(p.x), static_cast<int>(HEIGHT - p.y)});
        }
    }
    return item;
}

struct Places {
    Point settings;
    Point servicesRow;
    // Sign in (and, at the same place, sign out), save, achievements, leaderboards.
    Item connect, save, achievements, leaderboards;
};

Places ComputePlaces() {
    Places places;
    MenuScreen screen(playtest::PlayScreen::GameClassicPacks(), WIDTH, HEIGHT);
    kzCloudSave cloud;
    kzGPG services;
    kzAchievements achievements;
    kzLeaderboards leaderboards;
    menutest::MarkTutorialDone(screen.screen.save, screen.screen.packs.packs);
    GMMainMenu& menu = screen.Open();
    places.settings = OnScreen(menu.GetNavBar().GetItems()[3].item);
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
    screen.Seconds(1.0f);
    auto* options = dynamic_cast<kzUILayoutableMenu*>(FindByName(menu.GetSettings(), "menu_settings"));
    // Sound, music, graphics, contrast, then the game services.
    places.servicesRow = OnScreen(options->getChildren().at(4));
    CloudAchUI popup;
    popup.Open();
    screen.Seconds(3.0f);
    places.connect = ItemOnScreen(popup.GetConnectionItems()[0]);
    places.save = ItemOnScreen(popup.GetSaveItem());
    places.achievements = ItemOnScreen(popup.GetAchievementsItem());
    places.leaderboards = ItemOnScreen(popup.GetLeaderboardsItem());
    kzUIPopup::ForceCloseAllPopups();
    return places;
}

int AchievementsInTheGame() {
    std::ifstream file(std::string(KZ_SOURCE_ROOT) + "/assets/achievements.json");
    Json::Value root;
    return Json::Reader().parse(file, root) ? static_cast<int>(root.size()) : -1;
}

// The share of an item's face points that are of a green popup button: a shown item is one, a
// hidden one leaves the popup's blue box.
float ButtonShare(const engine::Image& image, const Item& item) {
    int green = 0;
    for (const Point& p : item.face) {
        const std::uint8_t* px = image.pixels().data() + (static_cast<size_t>(std::clamp(p.y, 0, image.height() - 1)) *
                                                              image.width() +
                                                          std::clamp(p.x, 0, image.width() - 1)) * 4;
        green += px[1] > px[2] && px[1] > px[0];
    }
    return item.face.empty() ? 0 : static_cast<float>(green) / static_cast<float>(item.face.size());
}

TEST(CloudPopupSession, SignedOutThePopupOffersToSignInAndSignedInItsServices) {
    const Places places = ComputePlaces();
    testsupport::TempFolder home;
    ASSERT_NO_FATAL_FAILURE(menutest::WriteTutorialDoneSave(home.path(), WIDTH, HEIGHT));
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/cloud_popup_session/";
    std::filesystem::create_directories(out);
    for (const char* shot : {"signed_out.png", "signed_in.png"}) {
        std::filesystem::remove(out + shot);
    }
    std::ostringstream script;
    script << "wait 8\ntap " << places.settings << "\nwait 1.5\ntap " << places.servicesRow << "\nwait 1.5\n";
    script << "screenshot " << out << "signed_out.png\n";
    script << "tap " << places.connect.centre << "\nwait 1.5\nscreenshot " << out << "signed_in.png\n";
    script << "tap " << places.achievements.centre << "\nwait 0.5\ntap " << places.leaderboards.centre << "\nwait 0.5\n";
    std::ofstream(home.path() + "session.txt") << script.str();

    const std::string command = playtest::DesktopCommand(
        home.path(), "--headless --signed-out --script " + home.path() + "session.txt -r1280x720");
    const testsupport::ToolRun run = testsupport::runDesktop(command, out + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    const std::string& log = run.output;
    // One sign-in, by the popup's item, and the services then describe every achievement of the game.
    const size_t signIn = log.find("desktop: the player signs in to the game services");
    ASSERT_NE(signIn, std::string::npos) << log;
    EXPECT_EQ(log.find("desktop: the player signs in", signIn + 1), std::string::npos) << log;
    EXPECT_NE(log.find("desktop: the game services describe " + std::to_string(AchievementsInTheGame()) +
                       " achievements"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("desktop: the game services show the achievements screen"), std::string::npos) << log;
    EXPECT_NE(log.find("desktop: the game services show the leaderboard placeholder_leaderboard_levels screen"),
              std::string::npos)
        << log;

    const std::optional<engine::Image> signedOut = testsupport::readPng(out + "signed_out.png");
    const std::optional<engine::Image> signedIn = testsupport::readPng(out + "signed_in.png");
    ASSERT_TRUE(signedOut && signedIn);
    // Signed out: "Sign in" alone.
    EXPECT_GT(ButtonShare(*signedOut, places.connect), 0.8f) << places.connect;
    for (const Item& item : {places.save, places.achievements, places.leaderboards}) {
        EXPECT_LT(ButtonShare(*signedOut, item), 0.2f) << item;
    }
    // Signed in: no way to sign out, and the three services.
    EXPECT_LT(ButtonShare(*signedIn, places.connect), 0.2f) << places.connect;
    for (const Item& item : {places.save, places.achievements, places.leaderboards}) {
        EXPECT_GT(ButtonShare(*signedIn, item), 0.8f) << item;
    }
}

TEST(CloudPopupSession, SignedOutOnlyTheSignInKeyLetsTheRunsEndReachTheCloud) {
    struct Case {
        const char* script;
        bool signedIn;
    };
    const Case cases[] = {{"wait 8\nwait 1\n", false}, {"wait 8\nkey F2\nwait 1\n", true}};
    for (const Case& c : cases) {
        testsupport::TempFolder home;
        std::ofstream(home.path() + "session.txt") << c.script;
        const std::string command =
            playtest::DesktopCommand(home.path(), "--headless --signed-out --script " + home.path() + "session.txt");
        const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
        ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
        EXPECT_EQ(run.output.find("desktop: the player signs in to the game services") != std::string::npos, c.signedIn)
            << run.output;
        // The save at the end goes to the cloud only for a signed-in player.
        EXPECT_EQ(std::filesystem::exists(home.path() + ".local/share/kzgame/cloud/save.b64"), c.signedIn) << c.script;
    }
}

}  // namespace

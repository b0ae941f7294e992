// The remote configuration tried as the README says: a static server of the build's sample reply
// on the loopback, and the desktop program pointed at it by KZ_CONFIG_BASE_URL. The settings'
// credits then end with the served ad configuration instead of the built-in one, the rest of the
// screen alike, and the save keeps the served values for the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Image.h"
#include "game/app/GameSettings.h"
#include "game/menu/NavBar.h"
#include "game/menu/Settings.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/game/menu/MenuScreen.h"
#include "tests/game/menu/TutorialDone.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

using Server = enginetest::LoopbackHttpServer;
using menutest::MenuScreen;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Three long drags up the middle of the screen: a list of any length ends at its end.
constexpr const char* DRAG_TO_THE_END = "drag 640 650 640 50 0.3\nwait 0.3\ndrag 640 650 640 50 0.3\nwait 0.3\ndrag 640 650 640 50 0.3\n";

// A rectangle of the screenshot, in pixels from the top-left corner.
struct Box {
    int left, top, right, bottom;
};

kzLabel* FindCredits(engine::Node* node) {
    if (auto* label = dynamic_cast<kzLabel*>(node); label != nullptr && label->getString().find("release\nA") != std::string::npos) {
        return label;
    }
    for (engine::Node* child : node->getChildren()) {
        if (kzLabel* found = FindCredits(child)) {
            return found;
        }
    }
    return nullptr;
}

struct Places {
    engine::Vec2 settings;  // window points from the top-left corner
    // The credits' last line, which names the ad configuration, and the line above it.
    Box lastLine, lineAbove;
};

Places ComputePlaces() {
    Places places;
    MenuScreen screen(playtest::PlayScreen::GameClassicPacks(), WIDTH, HEIGHT);
    menutest::MarkTutorialDone(screen.screen.save, screen.screen.packs.packs);
    // The settings as the game lays them out: the cloud interface adds its row to the options,
    // the box of the other games holds their buttons.
    kzCloudSave cloud;
    GameSettings settings;
    settings.Read();
    const std::vector<std::string> games = std::exchange(kzMoreGames::GAMES, settings.moreGames);
    kzMoreGames moreGames;
    moreGames.Install();
    GMMainMenu& menu = screen.Open();
    const engine::Vec2 item = MenuScreen::At(menu.GetNavBar().GetItems()[3].item, 0.5f, 0.5f);
    places.settings = engine::Vec2(item.x, HEIGHT - item.y);
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
    screen.Seconds(1.0f);
    // The credits end below the screen: the session drags the settings to their end.
    if (menu.GetSwipe().node != nullptr) {
        menu.GetSwipe().SetSwipablePosition(engine::Vec2(menu.GetSwipe().GetSwipablePosition().x, 1e6f));
        menu.GetSwipe().EnsureSwipableIsInBounds();
        screen.Seconds(0.1f);
    }
    kzMoreGames::GAMES = games;
    kzLabel* credits = FindCredits(menu.GetSettings());
    EXPECT_NE(credits, nullptr);
    if (credits == nullptr) {
        return places;
    }
    const engine::Vec2 low = MenuScreen::At(credits, 0, 0);
    const engine::Vec2 high = MenuScreen::At(credits, 1, 1);
    const int lines = static_cast<int>(std::count(credits->getString().begin(), credits->getString().end(), '\n')) + 1;
    const float line = (high.y - low.y) / static_cast<float>(lines);
    const int left = static_cast<int>(low.x);
    // "A" and the configuration's number.
    const int width = static_cast<int>(1.5f * line);
    const int bottom = HEIGHT - static_cast<int>(low.y);
    places.lastLine = Box{left, bottom - static_cast<int>(line), left + width, bottom};
    places.lineAbove = Box{left, bottom - static_cast<int>(2 * line), left + width, bottom - static_cast<int>(line)};
    return places;
}

// The share of a box's pixels that are lit as text in one image and not in the other.
float TextChange(const engine::Image& a, const engine::Image& b, const Box& box) {
    const auto lit = [](const engine::Image& image, int x, int y) {
        const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
        return std::max({p[0], p[1], p[2]}) > 150;
    };
    int changed = 0;
    int total = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, a.height()); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, a.width()); ++x) {
            changed += lit(a, x, y) != lit(b, x, y);
            ++total;
        }
    }
    return total > 0 ? static_cast<float>(changed) / static_cast<float>(total) : 0;
}

// A static file server over the build's configuration folder, as `python3 -m http.server` is.
std::string ServeFile(const std::string& head) {
    std::istringstream request(head);
    std::string method;
    std::string target;
    request >> method >> target;
    const std::string path = target.substr(0, target.find('?'));
    std::ifstream file(std::string(KZ_CONFIG_SERVER_ROOT) + path, std::ios::binary);
    if (method != "GET" || path.find("..") != std::string::npos || !file) {
        return Server::reply(404, "");
    }
    return Server::reply(200, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

std::optional<int> SavedAdsConfiguration(const std::string& home) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string previous = files.getWritablePath();
    files.setWritablePath(home + ".local/share/kzgame/");
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    SaveData save(false);
    const bool loaded = kzSave::Load(file, save);
    SaveData::Main = nullptr;
    files.setWritablePath(previous);
    const auto found = save.config.params.find("_ID_ADS");
    return loaded && found != save.config.params.end() ? std::optional<int>(found->second) : std::nullopt;
}

TEST(ConfigSession, TheCreditsShowTheServedAdConfiguration) {
    const Places places = ComputePlaces();
    Server server(ServeFile);
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/config_session/";
    std::filesystem::create_directories(out);

    std::vector<engine::Image> shots;
    for (const std::string run : {"built_in", "served"}) {
        testsupport::TempFolder home;
        ASSERT_NO_FATAL_FAILURE(menutest::WriteTutorialDoneSave(home.path(), WIDTH, HEIGHT));
        const std::string shot = out + run + "_settings.png";
        std::filesystem::remove(shot);
        std::ofstream(home.path() + "session.txt")
            << "wait 8\ntap " << static_cast<int>(places.settings.x) << " " << static_cast<int>(places.settings.y)
            << "\nwait 1.5\n" << DRAG_TO_THE_END << "wait 2\nscreenshot " << shot << "\n";
        const std::string address = run == "served" ? server.url("") : "";
        const std::string command = "KZ_CONFIG_BASE_URL=" + address + " " +
                                    playtest::DesktopCommand(home.path(), "--headless --script " + home.path() +
                                                                              "session.txt -r1280x720");
        const testsupport::ToolRun desktop = testsupport::runDesktop(command, out + run + ".log");
        ASSERT_EQ(desktop.status, 0) << command << "\n" << desktop.output;
        std::optional<engine::Image> image = testsupport::readPng(shot);
        ASSERT_TRUE(image) << shot;
        shots.push_back(std::move(*image));
        EXPECT_EQ(SavedAdsConfiguration(home.path()), run == "served" ? std::optional<int>(3) : std::nullopt) << run;
    }
    // One request, carrying the value the game had.
    EXPECT_NE(server.lastRequest().find("GET /tundrel/qmt/config?_ID_ADS=0 "), std::string::npos)
        << server.lastRequest();
    EXPECT_GT(TextChange(shots[0], shots[1], places.lastLine), 0.02f);
    EXPECT_LT(TextChange(shots[0], shots[1], places.lineAbove), 0.005f);
}

}  // namespace

/*
 * Drives a whole test application through launch, frames, background, quit and shutdown, and
 * compares what it did with exact expectations. Recording managers and modes write each hook they
 * receive into one shared log, so the order of calls is checked by comparing lists of strings.
 * Most tests launch first, run a few frames, clear the log and then look at a single step.
 * Settings that start-up reads, such as the frame size, the version file or the language, must be
 * put in place before the launch.
 */
#include "kzlib/core/kzGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/debug/kzProfiler.h"
#include "kzlib/ui/kzGraphics.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::CallLog;
using kztest::GameFixture;
using kztest::TestGame;

// Keeps the lines that end in the hook, in log order. The leading dot in the argument matters:
// ".Update" fits "game1.Update" but not "game1.PostUpdate", whose last seven characters are
// "tUpdate". A line that consists of the hook alone is left out.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& hook) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

struct CommandLineCase {
    const char* commandLine;
    float width;
    float height;
    bool instant;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Streaming a null char
// pointer is undefined, hence the replacement word.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << (c.commandLine ? c.commandLine : "null"); }

class kzGameCommandLine : public GameFixture, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(kzGameCommandLine, ReadsWindowSizeAndInstantSwitch) {
    const CommandLineCase& c = GetParam();
    TestGame game(log, c.commandLine);
    EXPECT_EQ(kzGame::DefaultResolutionSize.width, c.width);
    EXPECT_EQ(kzGame::DefaultResolutionSize.height, c.height);
    EXPECT_EQ(kzGame::_googleplay_instant.Get(), c.instant);
}

// Without -r the size stays 640x480. With -r, a side that can't be read becomes 100, so "-r800"
// gives 800x100. A width too large to read stops the parsing as well: "-r99999999999x50" gives
// 100x100 and the 50 is not used.
INSTANTIATE_TEST_SUITE_P(Cases, kzGameCommandLine,
                         ::testing::Values(CommandLineCase{"-r1024x768", 1024, 768, false},
                                           CommandLineCase{"-r", 100, 100, false},
                                           CommandLineCase{"-rabc", 100, 100, false},
                                           CommandLineCase{"-r800", 800, 100, false},
                                           CommandLineCase{"-r320x200 -instant", 320, 200, true},
                                           CommandLineCase{"-instant", 640, 480, true},
                                           CommandLineCase{"-r99999999999x50", 100, 100, false},
                                           CommandLineCase{"", 640, 480, false},
                                           CommandLineCase{nullptr, 640, 480, false}));

TEST_F(GameFixture, CommandLineParameterValueRunsToTheNextBlank) {
    TestGame game(log, "-lang=fr -instant");
    // The value ends at the blank, so the result is "fr" and not "fr -instant". A parameter that
    // is absent gives an empty string.
    EXPECT_EQ(game.GetCommandLineParameterValue("lang"), "fr");
    EXPECT_EQ(game.GetCommandLineParameterValue("size"), "");
    TestGame empty(log, "");
    EXPECT_EQ(empty.GetCommandLineParameterValue("lang"), "");
}

struct FolderCase {
    const char* name;
    float width;
    float height;
    int maxTextureSize;
    // 0 not instant, 1 by the command line, 2 reported by the Java side before launch.
    int instant;
    std::vector<std::string> folders;  // in front of the root, then after it
    // True when "sd_instant/" is expected as the very last search path, behind the root.
    bool instantFolderLast;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class kzGameAssetFolders : public GameFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(kzGameAssetFolders, HighDefinitionNeedsABigScreenBigTexturesAndNoInstantApp) {
    const FolderCase& c = GetParam();
    SetFrame(c.width, c.height, c.maxTextureSize);
    // The report has to arrive before Launch, because the search paths compared below are those
    // that start-up set.
    if (c.instant == 2) {
        kzGame::CallFromPlatform("googleplay_instant", "1");
    }
    Launch(c.instant == 1 ? "-instant" : nullptr);

    const std::string r = engine::FileUtils::getInstance().getResourceRoot();
    // Builds the full ordered list. With folders "hd/" and "sd/" it is root + "hd/", root + "sd/",
    // root, so a high definition file hides a standard one of the same name.
    std::vector<std::string> expected;
    for (const std::string& folder : c.folders) {
        expected.push_back(r + folder);
    }
    expected.push_back(r);
    if (c.instantFolderLast) {
        expected.push_back(r + "sd_instant/");
    }
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), expected);
    // Two folders occur only in the cases with "hd/", so their count doubles as the expected high
    // definition answer.
    EXPECT_EQ(game->IsHighDefinition(), c.folders.size() == 2);
}

// The cases sit on both sides of each limit. The longer side must exceed 1280 in either
// orientation, and textures must reach 4096: 1281 with 4096 is high, while 1280 with 4096 or 1281
// with 4095 is standard. An instant app stays standard even at 2560x1440.
INSTANTIATE_TEST_SUITE_P(
    Cases, kzGameAssetFolders,
    ::testing::Values(FolderCase{"Side1280IsStandard", 1280, 720, 4096, 0, {"sd/"}, false},
                      FolderCase{"Side1281IsHigh", 1281, 720, 4096, 0, {"hd/", "sd/"}, false},
                      FolderCase{"PortraitSide1281IsHigh", 720, 1281, 4096, 0, {"hd/", "sd/"}, false},
                      FolderCase{"SmallTexturesAreStandard", 1281, 720, 4095, 0, {"sd/"}, false},
                      FolderCase{"InstantAppIsStandard", 2560, 1440, 4096, 1, {"sd/"}, true},
                      FolderCase{"InstantReportedBeforeLaunch", 2560, 1440, 4096, 2, {"sd/"}, true}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(GameFixture, GameManagersInstallFirstThenTheFrameworkInItsOrder) {
    Launch();
    const std::vector<std::string> installs = {"game1.Install", "game2.Install", "game3.Install", "game4.Install",
                                               "game5.Install"};
    EXPECT_EQ(log, installs);

    std::vector<std::string> names;
    for (kzManager* manager : game->GetManagers()) {
        names.push_back(manager->GetName());
    }
    // The five recording managers show their class name here, not the label they log under. They
    // come before the framework's own managers, and any change to the framework's registration
    // order has to be repeated in this list.
    const std::vector<std::string> expected = {
        "RecordingManager", "RecordingManager", "RecordingManager", "RecordingManager", "RecordingManager",
        "kzGenericsImpl",   "kzSave",           "kzDebug",          "kzUI",             "kzButtonLayerSelector",
        "kzGraphics",       "kzAudio",          "kzCloudSave",      "kzGPG",
        "kzInput",          "kzSwipes",         "kzProfiler",       "kzFirebase",
        "kzAnalytics",      "kzKochava",        "kzAds",            "kzNet",
        "kzMoreGames",      "kzNotifications",  "kzShare",          "kzAchievements",
        "kzLeaderboards"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(game->GetVersion(), "1.2.3");
}

TEST_F(GameFixture, MissingVersionFileIsReportedAndStartUpGoesOn) {
    // Removed before Launch, since the version is read during start-up. A missing file costs a log
    // line and leaves the version empty.
    std::filesystem::remove(root / "version");
    testsupport::LogCapture capture;
    Launch();
    EXPECT_TRUE(capture.contains("Error: could not load version"));
    EXPECT_EQ(game->GetVersion(), "");
}

TEST_F(GameFixture, InitGivesTheApplicationsTextsTheDeviceLanguage) {
    std::filesystem::create_directories(root / "fonts");
    std::ofstream(root / "fonts" / "ru.fnt") << "info face=\"ru\"\n";
    const char* previous = std::getenv("LC_ALL");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    Launch();
    // A variable that was not set before is removed again instead of being left behind empty, so
    // later tests see the same environment.
    previous ? setenv("LC_ALL", saved.c_str(), 1) : unsetenv("LC_ALL");
    EXPECT_EQ(kzLoc::Get(), &game->GetLoc());
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_RUSSIAN);
}

TEST_F(GameFixture, FrameUpdatesManagersThenTheModeThenPostUpdates) {
    Launch();
    game->SetGameModeId(1);
    // The first frame takes up the requested mode. Its log lines are dropped, so that the
    // comparison sees one steady frame.
    Frames(1);
    log.clear();
    Frames(1);
    const std::vector<std::string> expected = {
        "game1.Update",     "game2.Update",     "game3.Update",     "game4.Update",     "game5.Update",
        "mode1.Update",     "mode1a.Update",    "mode1b.Update",    "game1.PostUpdate", "game2.PostUpdate",
        "game3.PostUpdate", "game4.PostUpdate", "game5.PostUpdate"};
    EXPECT_EQ(log, expected);
    // Clearing the log does not touch the counter, so it has counted both frames.
    EXPECT_EQ(game->GetFrameCounter(), 2);
}

// Registers another manager from inside its own Update, while the game is walking its list of
// managers. The flag limits this to the first call; without it each frame would add the same
// manager again.
class LateRegistering : public kzManager {
public:
    LateRegistering(kzGame& game, kzManager& late) : m_game(game), m_late(late) {}
    void Update(float) override {
        if (!m_done) {
            m_done = true;
            m_game.AddManager(&m_late);
        }
    }

private:
    kzGame& m_game;
    kzManager& m_late;
    bool m_done = false;
};

TEST_F(GameFixture, ManagerRegisteredDuringTheFrameIsUpdatedInTheSamePass) {
    Launch();
    kztest::RecordingManager late(log, "late");
    LateRegistering registering(*game, late);
    game->AddManager(&registering);
    Frames(1);
    // The late manager stands last in the list, so the last line of each kind must be its own. The
    // walk therefore has to cope with a list that grows under it.
    EXPECT_EQ(Matching(log, ".Update").back(), "late.Update");
    EXPECT_EQ(Matching(log, ".PostUpdate").back(), "late.PostUpdate");
}

TEST_F(GameFixture, FrameIsTimedInNestedProfilerSections) {
    Launch();
    game->SetGameModeId(1);
    Frames(1);
    kzProfiler::Get()->SetEnabled(true);
    // Closing the frame here leaves GetFrame with the sections of the single Update that follows.
    kzProfiler::Get()->EndFrame();
    game->Update(1.0f / 60);
    const std::map<std::string, kzProfiler::prof_info>& frame = kzProfiler::Get()->GetFrame();
    // Sections nest as "all" (0), then "managers" and "gamemode" (1), then the mode's own managers
    // (2), which makes five entries. The check is fatal because at() would throw on a missing
    // name.
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_EQ(frame.at("all").depth, 0);
    EXPECT_EQ(frame.at("managers").depth, 1);
    EXPECT_EQ(frame.at("gamemode").depth, 1);
    EXPECT_EQ(frame.at("FirstModeManager").depth, 2);
    EXPECT_EQ(frame.at("SecondModeManager").depth, 2);
}

TEST_F(GameFixture, UICallbackReachesOnlyAnInstalledModeWithAMessage) {
    Launch();
    // No mode has been requested yet, so even a proper message is refused.
    EXPECT_FALSE(game->UICallback("play", BUTTON));
    game->SetGameModeId(1);
    Frames(1);
    EXPECT_FALSE(game->UICallback("", BUTTON));
    EXPECT_TRUE(game->UICallback("play", BUTTON));
    auto* mode = dynamic_cast<kztest::RecordingMode*>(game->GetGameMode());
    ASSERT_NE(mode, nullptr);
    // The refused empty message never got as far as the mode.
    EXPECT_EQ(mode->messages, std::vector<std::string>{"play"});
}

TEST_F(GameFixture, BackgroundStopsTheFramesUntilForeground) {
    Launch();
    game->onEnterBackground();
    Frames(3);
    EXPECT_EQ(game->GetFrameCounter(), 0);
    game->onEnterForeground();
    Frames(3);
    // The count goes from 0 to 3: the three frames missed in the background are not made up for.
    EXPECT_EQ(game->GetFrameCounter(), 3);
}

TEST_F(GameFixture, ScreenSizeChangeResizesTheFrame) {
    Launch();
    game->onScreenSizeChanged(1024, 768);
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    EXPECT_EQ(frame.width, 1024);
    EXPECT_EQ(frame.height, 768);
}

TEST_F(GameFixture, QuitUninstallsTheModeAndEndsTheDirector) {
    Launch();
    game->SetGameModeId(1);
    Frames(1);
    log.clear();
    game->Quit();
    EXPECT_EQ(game->GetGameMode(), nullptr);
    // The mode's own hook runs before those of its managers, the same order as in a frame update.
    EXPECT_EQ(Matching(log, ".Uninstall"),
              (std::vector<std::string>{"mode1.Uninstall", "mode1a.Uninstall", "mode1b.Uninstall"}));
    // The director is checked after one more frame, whereas the mode is already gone when Quit
    // returns.
    Frames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GameFixture, TermUninstallsInReverseOrderAndDropsTheGraphicsManager) {
    Launch();
    log.clear();
    game->Term();
    // The whole log is compared, so no other hook of the recording managers may run during Term.
    EXPECT_EQ(log, (std::vector<std::string>{"game5.Uninstall", "game4.Uninstall", "game3.Uninstall",
                                                     "game2.Uninstall", "game1.Uninstall"}));
    EXPECT_TRUE(game->GetManagers().empty());
    EXPECT_EQ(kzGraphics::Get(), nullptr);
    EXPECT_EQ(game->GetScene(), nullptr);
}

TEST_F(GameFixture, RefusesANullManagerAndReportsASecondApplication) {
    testsupport::LogCapture capture;
    Launch();
    const size_t count = game->GetManagers().size();
    game->AddManager(nullptr);
    EXPECT_EQ(game->GetManagers().size(), count);
    EXPECT_TRUE(capture.contains("Error: invalid manager"));

    TestGame second(log);
    EXPECT_TRUE(capture.contains("Error: already existing singleton"));
    // The newer application takes over the shared pointer even though the takeover is reported as
    // an error.
    EXPECT_EQ(kzGame::Get(), &second);
}

TEST_F(GameFixture, MainThreadIsTheOneThatRanInit) {
    TestGame before(log);
    // Construction alone does not mark a main thread; the launch records the thread it runs on.
    EXPECT_FALSE(kzGame::IsOnMainThread());
    before.onLaunchFinished();
    EXPECT_TRUE(kzGame::IsOnMainThread());
    // Starts as true so that the check fails if the thread never writes its answer. The join makes
    // the write visible before it is read.
    bool onOther = true;
    std::thread([&onOther] { onOther = kzGame::IsOnMainThread(); }).join();
    EXPECT_FALSE(onOther);
}

}  // namespace

// The desktop program ended each way a player or the system ends it: at the end of its frames or
// of its script, by closing its window, by SIGTERM and by SIGINT. Each way the game is left as
// for the background before the program ends: the save holds the time played, locally and in the
// game services' cloud copy.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/services/kzBase64.h"
#include "tests/game/play/SolveSession.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The script's wait before its end, or before it says it is ready for the signal.
constexpr float PLAYED_SECONDS = 10;

struct Ending {
    const char* name;
    const char* options;  // beside the script, when there is one
    const char* script;   // empty: none
    int signal;           // 0: none
};

void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

std::optional<float> PlayTime(kzSaveRWWrapper& wrapper) {
    SaveData save(false);
    if (!kzSave::Load(wrapper, save)) {
        return std::nullopt;
    }
    SaveData::Main = nullptr;
    return save.playTime;
}

std::optional<float> LocalPlayTime(const std::string& writable) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string previous = files.getWritablePath();
    files.setWritablePath(writable);
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    const std::optional<float> time = PlayTime(file);
    files.setWritablePath(previous);
    return time;
}

std::optional<float> CloudPlayTime(const std::string& writable) {
    std::ifstream copy(writable + "cloud/save.b64", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> bytes;
    if (text.empty() || !kzBase64::Decode(text, bytes)) {
        return std::nullopt;
    }
    kzSaveRWWrapperVector wrapper(bytes);
    return PlayTime(wrapper);
}

int FramesRun(const std::string& output) {
    std::smatch match;
    return std::regex_search(output, match, std::regex("desktop: (\\d+) frames")) ? std::stoi(match[1]) : -1;
}

class DesktopQuit : public ::testing::TestWithParam<Ending> {};

TEST_P(DesktopQuit, LeavesTheGameAsForTheBackgroundFirst) {
    const Ending& ending = GetParam();
    testsupport::TempFolder home;
    const std::string writable = home.path() + ".local/share/kzgame/";
    const std::string ready = home.path() + "ready.png";
    std::string arguments = std::string("--headless ") + ending.options;
    if (*ending.script != '\0') {
        std::string script = ending.script;
        for (size_t at = script.find("READY"); at != std::string::npos; at = script.find("READY")) {
            script.replace(at, 5, ready);
        }
        std::ofstream(home.path() + "session.txt") << script;
        arguments += " --script " + home.path() + "session.txt";
    }
    const std::string command = playtest::DesktopCommand(home.path(), arguments);
    const testsupport::ToolRun run =
        ending.signal != 0 ? testsupport::signalDesktop(command, ready, ending.signal, home.path() + "desktop.log")
                           : testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    // A closed window ends the run at once, whatever the script had left.
    EXPECT_LT(FramesRun(run.output), 3 * 60 * PLAYED_SECONDS) << run.output;

    const std::optional<float> local = LocalPlayTime(writable);
    ASSERT_TRUE(local) << run.output;
    EXPECT_GE(*local, PLAYED_SECONDS - 0.1f);
    const std::optional<float> cloud = CloudPlayTime(writable);
    ASSERT_TRUE(cloud) << run.output;
    EXPECT_FLOAT_EQ(*cloud, *local);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DesktopQuit,
    ::testing::Values(Ending{"TheEndOfItsFrames", "--frames 610", "", 0},
                      Ending{"TheEndOfItsScript", "", "wait 10\n", 0},
                      Ending{"ItsWindowClosing", "", "wait 10\nclose\nwait 3600\n", 0},
                      Ending{"SIGTERM", "", "wait 10\nscreenshot READY\nwait 3600\n", SIGTERM},
                      Ending{"SIGINT", "", "wait 10\nscreenshot READY\nwait 3600\n", SIGINT}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

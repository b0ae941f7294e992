// Arbitrary commands from the app's Java side into a launched application: a name and its
// texts, separated by line feeds, received as the Java side's thread would deliver them and
// dispatched on the main thread in the next frame.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/core/kzJavaBridge.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "tests/support/HeadlessDirector.h"

namespace {

class FuzzGame : public kzGame {
public:
    FuzzGame() : kzGame(nullptr) {}
    kzGameMode* CreateGameMode(int) override { return nullptr; }
    std::string GetAndroidPackage() override { return "com.example.fuzz"; }
    const char* GetGameShortName() override { return "fuz"; }
    const char* GetGameNameLocId() override { return "store_gamename"; }
};

struct Launched {
    testsupport::HeadlessDirector headless{1280.0f, 720.0f, false};
    FuzzGame game;

    Launched() {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("kzgame_fuzz_bridge_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        std::ofstream(root / "version") << "1.2.3";
        engine::FileUtils::getInstance().setResourceRoot(root.string());
        engine::FileUtils::getInstance().setWritablePath((root / "writable").string());
        game.onLaunchFinished();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    static Launched launched;
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    const std::string name = parts.front();
    const std::vector<std::string> args(parts.begin() + 1, parts.end());
    kzJavaBridge::Receive(name, args);
    kzJavaBridge::Dispatch(name, args);
    launched.headless.runFrames(1);
    // The desktop stand-ins keep every command and event for the tests to read, and the debug
    // store every log line of the run: one run of the fuzzer is many runs of the game.
    engine::JavaHost::instance().clearReceived();
    engine::AnalyticsHost::instance().clear();
    if (kzDebug* debug = kzDebug::Get()) {
        debug->GetLogs().Clear();
    }
    return 0;
}

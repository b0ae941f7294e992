#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/DesktopOptions.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/FrameTimings.h"
#include "desktop/QuitSignals.h"
#include "engine/platform/FileUtils.h"
#include "engine/window/Window.h"
#include "game/app/ORV.h"
#include "game/debug/Debug.h"
#include "kzlib/content/kzContentLoader.h"
#include "kzlib/core/kzGameMode.h"

namespace {

// Headless and without a script, a run needs an end of its own.
constexpr int DEFAULT_HEADLESS_FRAMES = 120;

// The application's window size (its "-r" option) as a window can be opened at it.
bool FitsAWindow(const engine::Size& size) {
    const auto fits = [](float side) { return side >= 1 && side <= engine::Window::kMaxSide; };
    return fits(size.width) && fits(size.height);
}

// The build's asset tree, unless the environment names another (an installed copy, or a test's).
std::string AssetRoot() {
    const char* assets = std::getenv("KZ_DESKTOP_ASSETS");
    return assets != nullptr && *assets != '\0' ? assets : KZ_ASSET_ROOT;
}

// Until the first screen the player can use: no game mode yet, contents loading, or a switch
// asked for and still to come.
bool IsLoading(const kzGame& game) {
    return game.GetGameMode() == nullptr || game.GetLoader().IsBusy() ||
           game.GetNextGameModeId() != game.GetGameModeId();
}

}  // namespace

// Runs the application in a window, or offscreen with --headless or without a display.
int main(int argc, char** argv) {
    std::string error;
    std::optional<DesktopOptions> options = DesktopOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "desktop: %s\n%s", error.c_str(), DesktopOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(DesktopOptions::Usage(), stdout);
        return 0;
    }
    // Without its assets the game would run a loading screen that never ends, and exit 0.
    const std::string assets = AssetRoot();
    std::error_code statError;
    if (!std::filesystem::is_directory(assets, statError)) {
        std::fprintf(stderr, "desktop: the asset folder %s is missing\n", assets.c_str());
        return 1;
    }
    DesktopPlatform::Run run;
    run.frames = options->frames;
    run.screenshot = options->screenshot;
    run.realTime = options->realTime;
    if (!options->script.empty()) {
        run.script = engine::SessionScript::load(options->script);
        if (!run.script) {
            return 2;
        }
    }

    QuitSignals::Catch();
    DesktopPlatform platform(assets, engine::FileUtils::defaultWritablePath());
    if (options->signedOut) {
        platform.StartSignedOut();
    }
    ORV game(options->commandLine.c_str());
    std::optional<FrameTimings> timings;
    if (!options->timings.empty()) {
        timings.emplace([&game] { return IsLoading(game); });
        run.timings = &*timings;
    }
    if (options->loadedFrames) {
        run.finished = [&game, wanted = *options->loadedFrames, seen = 0]() mutable {
            seen += IsLoading(game) ? 0 : 1;
            return seen >= wanted;
        };
    }
    const engine::Size size = kzGame::DefaultResolutionSize;
    if (!FitsAWindow(size)) {
        std::fprintf(stderr, "desktop: -r asks for a %.0fx%.0f window; each side takes 1 to %d pixels\n",
                     static_cast<double>(size.width), static_cast<double>(size.height), engine::Window::kMaxSide);
        return 2;
    }
    if (!platform.Launch(game, static_cast<int>(size.width), static_cast<int>(size.height), options->headless)) {
        std::fprintf(stderr, "desktop: launch failed\n");
        return 1;
    }
    if (platform.IsHeadless() && !options->realTime) {
        // Its frames wait for the pictures asked for before them; with no time limit on the
        // loading either, a run loads in the same frames on every machine.
        game.GetLoader().SetFrameBudget(kzContentLoader::NO_BUDGET);
    }
    if (options->debug) {
        Debug::OpenOverlay();
    }
    if (!run.frames && !run.script && platform.IsHeadless()) {
        run.frames = DEFAULT_HEADLESS_FRAMES;
    }
    bool written = platform.RunFrames(std::move(run));
    if (timings) {
        written = timings->Write(options->timings) && written;
    }

    if (const kzGameMode* mode = game.GetGameMode()) {
        std::printf("desktop: %d frames, game mode %s at the end\n", game.GetFrameCounter(), mode->GetName().c_str());
    } else {
        std::printf("desktop: %d frames, no game mode at the end\n", game.GetFrameCounter());
    }
    // Content the game cannot run without: it said why and did not run.
    return written && !game.IsRefused() ? 0 : 1;
}

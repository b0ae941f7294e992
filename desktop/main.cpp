#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopMode.h"
#include "desktop/DesktopPlatform.h"

namespace {

constexpr int DEFAULT_FRAMES = 120;
constexpr int MAX_FRAMES = 1000000;
constexpr float FRAME_TIME = 1.0f / 60;

std::string WritablePath() {
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.local/share/kzgame/";
}

}  // namespace

// Runs the application headless: "-frames=N" frames of 1/60 s (120 when not given).
int main(int argc, char** argv) {
    const std::string commandLine = DesktopPlatform::CommandLine(argc, argv);
    DesktopPlatform platform(KZ_ASSET_ROOT, WritablePath());
    DesktopGame game(commandLine.c_str());

    const std::string frames = game.GetCommandLineParameterValue("frames");
    char* end = nullptr;
    const long count = frames.empty() ? DEFAULT_FRAMES : std::strtol(frames.c_str(), &end, 10);
    if (!frames.empty() && (*end != '\0' || count < 0 || count > MAX_FRAMES)) {
        std::fprintf(stderr, "desktop: -frames takes a number of frames from 0 to %d, not \"%s\"\n", MAX_FRAMES,
                     frames.c_str());
        return 2;
    }
    if (!platform.Launch(game, kzGame::DefaultResolutionSize.width, kzGame::DefaultResolutionSize.height)) {
        std::fprintf(stderr, "desktop: launch failed\n");
        return 1;
    }
    platform.RunFrames(static_cast<int>(count), FRAME_TIME);

    const auto* mode = dynamic_cast<const DesktopMode*>(game.GetGameMode());
    if (mode == nullptr) {
        std::fprintf(stderr, "desktop: no game mode after %d frames\n", game.GetFrameCounter());
        return 1;
    }
    std::printf("desktop: %d frames, game mode %s for %d of them\n", game.GetFrameCounter(),
                mode->GetName().c_str(), mode->GetFrames());
    return 0;
}

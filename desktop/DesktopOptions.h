#pragma once

#include <optional>
#include <string>

// The desktop program's own options; every other argument goes on the application's command
// line (for example "-r1280x720 -instant"), in its order.
struct DesktopOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string script;
    // Headless frames that keep the clock's pace, as in a window.
    bool realTime = false;
    // Where to write the frames' times.
    std::string timings;
    // Stop after this many frames the player can use, once the loading is over.
    std::optional<int> loadedFrames;
    bool help = false;
    // Opens the debug overlay over the game.
    bool debug = false;
    // The game services find the player signed out at start.
    bool signedOut = false;
    std::string commandLine;

    static constexpr int MAX_FRAMES = 100000000;

    // Null, with the reason in error, for a malformed option.
    static std::optional<DesktopOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

#pragma once

#include <string>
#include <vector>

namespace benchsupport {

// One run of the desktop program, headless, on an empty writable folder of its own (a player's
// first run: the loading screen, then the first tutorial level), in English, with its frame
// timings read back. Times are milliseconds from the moment the program was started. The
// program is the build's, or the one the environment variable KZ_BENCH_DESKTOP names.
struct TimedDesktopRun {
    bool ok = false;
    std::string error;
    // The end of the first frame, and of the first frame the player can use.
    double firstFrameMs = 0;
    double interactiveMs = 0;
    // The longest frame before the interactive one, and how many there were.
    double longestLoadingFrameMs = 0;
    int loadingFrames = 0;
    // The process's resident memory at the end of the run, and its peak.
    double residentMiB = 0;
    double peakMiB = 0;

    // size: "WIDTHxHEIGHT"; frames: at most; arguments: more desktop options (e.g. "--real-time").
    // The run stops a few frames after the loading.
    static TimedDesktopRun start(const std::string& size, int frames, const std::vector<std::string>& arguments = {});
};

}  // namespace benchsupport

/*
 * Starts the desktop program in a fresh temporary folder, waits for it to exit and turns the
 * timings file it wrote into milliseconds since its start. The start is taken on the steady clock
 * in this process and subtracted from the times in the file, so both must use the same clock and
 * count in microseconds. A run is ok only after an exit with status 0 and a frame marked
 * interactive; otherwise its error says what went wrong.
 */
#include "bench/support/TimedDesktopRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace benchsupport {
namespace {

long long nowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The parent's environment without what would change the run: its home, its language and its
// audio device.
std::vector<std::string> childEnvironment(const std::string& home) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        // LC_ALL and LC_MESSAGES must go because they would take precedence over the LANG set
        // below.
        if (name != "HOME" && name != "XDG_DATA_HOME" && name != "LANG" && name != "LC_ALL" &&
            name != "LC_MESSAGES" && name != "SDL_AUDIODRIVER") {
            variables.push_back(entry);
        }
    }
    variables.push_back("HOME=" + home);
    variables.push_back("XDG_DATA_HOME=" + home + "/data");
    variables.push_back("LANG=en_US.UTF-8");
    variables.push_back("SDL_AUDIODRIVER=dummy");
    return variables;
}

// The pointers lead into the strings of texts, which must outlive them and stay unchanged
// meanwhile. The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> all;
    for (std::string& text : texts) {
        all.push_back(text.data());
    }
    all.push_back(nullptr);
    return all;
}

bool readTimings(const std::string& path, long long started, TimedDesktopRun& run) {
    std::ifstream file(path);
    std::string line;
    bool sawFrame = false;
    bool interactive = false;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "frame") {
            long long index = 0;
            long long begin = 0;
            long long end = 0;
            std::string phase;
            fields >> index >> begin >> end >> phase;
            if (!sawFrame) {
                run.firstFrameMs = static_cast<double>(end - started) / 1000;
                sawFrame = true;
            }
            // Later frames are ignored, but the loop reads on, so memory lines that follow them
            // are still picked up.
            if (interactive) {
                continue;
            }
            if (phase == "interactive") {
                run.interactiveMs = static_cast<double>(end - started) / 1000;
                interactive = true;
            } else {
                // Microseconds to milliseconds: a frame from 2000000 to 2016700 took 16.7 ms.
                const double frameMs = static_cast<double>(end - begin) / 1000;
                run.longestLoadingFrameMs = std::max(run.longestLoadingFrameMs, frameMs);
                ++run.loadingFrames;
            }
        } else if (kind == "resident_kib") {
            long kib = 0;
            fields >> kib;
            run.residentMiB = static_cast<double>(kib) / 1024;
        } else if (kind == "peak_kib") {
            long kib = 0;
            fields >> kib;
            run.peakMiB = static_cast<double>(kib) / 1024;
        }
    }
    if (!interactive) {
        run.error = sawFrame ? "the game was still loading at the end of the run" : "no frame timings in " + path;
        return false;
    }
    return true;
}

// Frames of the first tutorial level before the run ends.
constexpr int kLoadedFrames = 10;

// The build's program, unless KZ_BENCH_DESKTOP names another build of it (to set two side by side).
std::string desktopProgram() {
    const char* other = std::getenv("KZ_BENCH_DESKTOP");
    return other != nullptr && *other != '\0' ? other : KZ_DESKTOP;
}

}  // namespace

TimedDesktopRun TimedDesktopRun::start(const std::string& size, int frames, const std::vector<std::string>& arguments) {
    TimedDesktopRun run;
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it can change.
    std::string folder = (std::filesystem::temp_directory_path() / "bench_desktop_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        run.error = "no temporary folder";
        return run;
    }
    const std::string timings = folder + "/timings.txt";
    const std::string program = desktopProgram();
    std::vector<std::string> argv = {program,   "--headless", "-r" + size,          "--frames", std::to_string(frames),
                                     "--timings", timings,      "--loaded-frames", std::to_string(kLoadedFrames)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(folder);
    // Taken only once argv is complete, since adding to it could move its strings.
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Read just before the spawn, so that creating the process counts in the start-up time.
    const long long started = nowMicroseconds();
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argvPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // posix_spawn gives back an error number rather than -1, hence the test against 0.
    if (spawned != 0) {
        run.error = "cannot start " + program;
    } else if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = "the desktop program failed (status " + std::to_string(status) + ")";
    } else {
        // The child has exited with status 0 by now, so it is no longer writing the file.
        run.ok = readTimings(timings, started, run);
    }
    // Removed only after the timings have been read, as their file lies in this folder.
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace benchsupport

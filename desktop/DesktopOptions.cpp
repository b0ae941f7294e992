/*
 * Turns the argument list into options in one pass. Parse tries the exact flags first, then the
 * options with a value, refuses any other word that starts with "--", and joins the rest with
 * spaces for the application. The value helpers share its loop index, so a value given as a
 * separate argument is consumed with its option. The first malformed argument ends the pass with a
 * reason in error; an option given twice keeps its last value.
 */
#include "desktop/DesktopOptions.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace {

// The value of "--name VALUE" or "--name=VALUE"; false when it is missing.
bool TakeValue(const std::string& argument, const std::string& name, int argc, char** argv, int& i,
               std::string& value) {
    // The next argument is taken whatever it looks like: in "--script --debug" the file is
    // "--debug" and the flag is not set. Moving i on keeps the caller's loop from reading the
    // value again.
    if (argument == name) {
        if (i + 1 >= argc) {
            return false;
        }
        value = argv[++i];
        return true;
    }
    // Relies on Names having matched, so that an '=' follows the name: "--frames=12" is cut at 8 +
    // 1 and leaves "12", and "--frames=" leaves an empty value.
    value = argument.substr(name.size() + 1);
    return true;
}

bool Names(const std::string& argument, const std::string& name) {
    // Searching back from position 0 tests the start only, and the '=' keeps longer words such as
    // "--framesets" from matching.
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

// "-rWxH" as the application reads it, but only whole: two decimal ints around one 'x' and
// nothing else, so "-r1e9x5" or "-rabcx" cannot open a window of a size nobody asked for.
bool IsWholeWindowSize(const std::string& argument) {
    const char* const end = argument.data() + argument.size();
    int width = 0;
    int height = 0;
    // Skips the "-r" that the caller has checked. A bare "-r" leaves nothing to read, which
    // from_chars reports as an error. Only the form is judged here; main checks the range of each
    // side.
    const auto widthRead = std::from_chars(argument.data() + 2, end, width);
    if (widthRead.ec != std::errc() || widthRead.ptr == end || *widthRead.ptr != 'x') {
        return false;
    }
    const auto heightRead = std::from_chars(widthRead.ptr + 1, end, height);
    return heightRead.ec == std::errc() && heightRead.ptr == end;
}

bool TakeFile(const std::string& argument, const std::string& name, int argc, char** argv, int& i,
              std::string& file, std::string& error) {
    // An empty name is refused because an empty string in the options means that no file was asked
    // for.
    if (!TakeValue(argument, name, argc, argv, i, file) || file.empty()) {
        error = name + " takes a file";
        return false;
    }
    return true;
}

bool TakeFrames(const std::string& argument, const std::string& name, int argc, char** argv, int& i,
                std::optional<int>& frames, std::string& error) {
    std::string value;
    if (!TakeValue(argument, name, argc, argv, i, value)) {
        error = name + " takes a number of frames";
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long count = std::strtol(value.c_str(), &end, 10);
    // An empty value needs its own test, since strtol returns 0 for it with end at the terminator.
    // "12a" stops at the 'a' and fails; the upper bound makes the cast to int below lossless.
    if (value.empty() || *end != '\0' || errno == ERANGE || count < 0 || count > DesktopOptions::MAX_FRAMES) {
        error = name + " takes a number of frames from 0 to " + std::to_string(DesktopOptions::MAX_FRAMES) +
                ", not \"" + value + "\"";
        return false;
    }
    frames = static_cast<int>(count);
    return true;
}

}  // namespace

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, char** argv, std::string& error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::string value;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--real-time") {
            options.realTime = true;
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--signed-out") {
            options.signedOut = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a malformed option later in the line still wins over
            // the help.
            options.help = true;
        } else if (Names(argument, "--frames")) {
            if (!TakeFrames(argument, "--frames", argc, argv, i, options.frames, error)) {
                return std::nullopt;
            }
        } else if (Names(argument, "--loaded-frames")) {
            if (!TakeFrames(argument, "--loaded-frames", argc, argv, i, options.loadedFrames, error)) {
                return std::nullopt;
            }
        } else if (Names(argument, "--screenshot")) {
            if (!TakeFile(argument, "--screenshot", argc, argv, i, options.screenshot, error)) {
                return std::nullopt;
            }
        } else if (Names(argument, "--script")) {
            if (!TakeFile(argument, "--script", argc, argv, i, options.script, error)) {
                return std::nullopt;
            }
        } else if (Names(argument, "--timings")) {
            if (!TakeFile(argument, "--timings", argc, argv, i, options.timings, error)) {
                return std::nullopt;
            }
        } else if (argument.rfind("--", 0) == 0) {
            // Flags match whole words only, so "--debug=1" ends up here too.
            error = "unknown option " + argument;
            return std::nullopt;
        } else {
            // Whatever starts with "-r" is held to be a window size, so no other application
            // option can start that way.
            if (argument.rfind("-r", 0) == 0 && !IsWholeWindowSize(argument)) {
                error = "-r takes the window size as WIDTHxHEIGHT in whole pixels, not \"" + argument + "\"";
                return std::nullopt;
            }
            if (!options.commandLine.empty()) {
                options.commandLine += ' ';
            }
            options.commandLine += argument;
        }
    }
    return options;
}

// Kept in step by hand: the options repeat those Parse accepts, and the 120 repeats
// DEFAULT_HEADLESS_FRAMES in main.cpp.
const char* DesktopOptions::Usage() {
    return "usage: desktop [--headless] [--real-time] [--debug] [--signed-out] [--frames N] [--screenshot FILE]\n"
           "               [--script FILE] [--timings FILE] [--loaded-frames N] [application options]\n"
           "  --headless         draw offscreen, without a window (also whenever no display is there)\n"
           "  --debug            open the debug overlay over the game\n"
           "  --signed-out       start signed out of the game services; the key F2 signs in\n"
           "                     (key F2 in a script), as the phone's games app would\n"
           "  --frames N         stop after N frames (headless without a script: 120)\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --script FILE      play a session: one step a line, run in order\n"
           "                       wait SECONDS | tap X Y [right] | drag X1 Y1 X2 Y2 SECONDS [right]\n"
           "                       key back|NAME | screenshot FILE | resize WIDTH HEIGHT | close\n"
           "                     resize is a screen change (a phone's rotation) after the next frame;\n"
           "                     close closes the window, as its close button does\n"
           "                     points in window pixels from the top-left corner\n"
           "  --real-time        headless frames keep the clock's pace as in a window, and do not\n"
           "                     wait for pictures to decode\n"
           "  --timings FILE     write when each frame began and ended (monotonic clock, us), and\n"
           "                     the resident memory at the end\n"
           "  --loaded-frames N  stop after N frames the player can use, once the loading is over\n"
           "  application options, for example -r1280x720 (window size), -instant, or\n"
           "                     -level=PACK:INDEX (start on that level, e.g. -level=B:0)\n"
           "The assets are read from the build's asset folder, or from the folder named by the\n"
           "environment variable KZ_DESKTOP_ASSETS.\n";
}

#include "engine/window/SessionScript.h"

#include <SDL_keyboard.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using Step = SessionScript::Step;

// The longest wait or drag a script may ask for, so a typo cannot hang a run for days.
constexpr float kMaxSeconds = 3600;

// A script larger than this is no hand-written session (it is /dev/zero or a mistake), and it
// would only fill memory.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

// Read in double and checked before narrowing, so that a value just above a limit cannot
// round onto it as a float.
bool readNumber(std::istringstream& words, double& value) {
    std::string word;
    if (!(words >> word)) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && errno != ERANGE && std::isfinite(value);
}

bool readSeconds(std::istringstream& words, float& seconds) {
    double value = 0;
    if (!readNumber(words, value) || value < 0 || value > kMaxSeconds) {
        return false;
    }
    seconds = static_cast<float>(value);
    return true;
}

bool readCoordinate(std::istringstream& words, float& coordinate) {
    double value = 0;
    if (!readNumber(words, value) || value < 0 || value > FLT_MAX) {
        return false;
    }
    coordinate = static_cast<float>(value);
    return true;
}

bool readPoint(std::istringstream& words, Vec2& point) {
    return readCoordinate(words, point.x) && readCoordinate(words, point.y);
}

// The optional button word, and nothing after it.
bool readButtonAndEnd(std::istringstream& words, Step& step) {
    std::string word;
    if (words >> word) {
        if (word != "right") {
            return false;
        }
        step.rightButton = true;
    }
    return !(words >> word);
}

// A whole number of points a window side can have.
bool readSide(std::istringstream& words, int& side) {
    double value = 0;
    if (!readNumber(words, value) || value != std::floor(value) || value < 1 || value > Window::kMaxSide) {
        return false;
    }
    side = static_cast<int>(value);
    return true;
}

bool atEnd(std::istringstream& words) {
    std::string word;
    return !(words >> word);
}

// The step of one line; an error text when the line is malformed.
std::optional<Step> parseLine(const std::string& line, std::string& error) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    Step step;
    if (command == "wait") {
        step.kind = Step::Kind::Wait;
        if (readSeconds(words, step.seconds) && atEnd(words)) {
            return step;
        }
        error = "wait takes seconds (0 to 3600)";
    } else if (command == "tap") {
        step.kind = Step::Kind::Tap;
        if (readPoint(words, step.from) && readButtonAndEnd(words, step)) {
            step.to = step.from;
            return step;
        }
        error = "tap takes X Y [right]";
    } else if (command == "drag") {
        step.kind = Step::Kind::Drag;
        if (readPoint(words, step.from) && readPoint(words, step.to) && readSeconds(words, step.seconds) &&
            readButtonAndEnd(words, step)) {
            return step;
        }
        error = "drag takes X1 Y1 X2 Y2 SECONDS [right]";
    } else if (command == "key") {
        step.kind = Step::Kind::Key;
        std::string name;
        std::getline(words >> std::ws, name);
        step.key = name == "back" ? SDLK_AC_BACK : SDL_GetKeyFromName(name.c_str());
        if (!name.empty() && step.key != SDLK_UNKNOWN) {
            return step;
        }
        error = "key takes back or an SDL key name, not \"" + name + "\"";
    } else if (command == "screenshot") {
        step.kind = Step::Kind::Screenshot;
        std::getline(words >> std::ws, step.file);
        if (!step.file.empty()) {
            return step;
        }
        error = "screenshot takes a file";
    } else if (command == "resize") {
        step.kind = Step::Kind::Resize;
        if (readSide(words, step.width) && readSide(words, step.height) && atEnd(words)) {
            return step;
        }
        error = "resize takes WIDTH HEIGHT, whole points from 1 to " + std::to_string(Window::kMaxSide);
    } else if (command == "close") {
        step.kind = Step::Kind::Close;
        if (atEnd(words)) {
            return step;
        }
        error = "close takes nothing";
    } else {
        error = "unknown step \"" + command + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::optional<SessionScript> SessionScript::parse(const std::string& text, const std::string& sourceName) {
    SessionScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) {
            line.erase(comment);
        }
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        std::string error;
        const std::optional<Step> step = parseLine(line, error);
        if (!step) {
            log("SessionScript " + sourceName + ":" + std::to_string(number) + ": " + error);
            return std::nullopt;
        }
        script.m_steps.push_back(*step);
    }
    return script;
}

std::optional<SessionScript> SessionScript::load(const std::string& path) {
    // Checked before opening: opening a named pipe waits for a writer, and a device or a
    // folder reads as endless bytes or as nothing.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        log("SessionScript: cannot read " + path);
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        log("SessionScript: cannot read " + path + ": not a regular file");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log("SessionScript: cannot read " + path);
        return std::nullopt;
    }
    // Read up to one byte past the cap, so a file that grew since its size was read is caught.
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        log("SessionScript: cannot read " + path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        return std::nullopt;
    }
    return parse(text, path);
}

}  // namespace engine

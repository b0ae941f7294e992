#include "engine/window/SessionScript.h"

#include <SDL_keyboard.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

using Step = SessionScript::Step;

// The longest wait or drag a script may ask for, so a typo cannot hang a run for days.
constexpr float kMaxSeconds = 3600;

bool readNumber(std::istringstream& words, float& value) {
    std::string word;
    if (!(words >> word)) {
        return false;
    }
    std::size_t used = 0;
    try {
        value = std::stof(word, &used);
    } catch (...) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

bool readSeconds(std::istringstream& words, float& seconds) {
    return readNumber(words, seconds) && seconds >= 0 && seconds <= kMaxSeconds;
}

bool readPoint(std::istringstream& words, Vec2& point) {
    return readNumber(words, point.x) && readNumber(words, point.y) && point.x >= 0 && point.y >= 0;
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
    std::ifstream file(path, std::ios::binary);
    // A folder opens as a file here and reads as nothing.
    std::error_code folder;
    if (!file || std::filesystem::is_directory(path, folder)) {
        log("SessionScript: cannot read " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

}  // namespace engine

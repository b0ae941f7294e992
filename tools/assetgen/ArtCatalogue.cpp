/*
 * Turns the text of the art catalogue into a list of entries, line by line, and collects the sheet
 * bases they use. While reading, the parser carries the current sheet, its page number and the set
 * of frame names claimed so far, so the meaning of an entry line depends on the lines above it. A
 * bad line is logged and parsing goes on, which lets one run report many mistakes, but a single
 * one makes the whole result empty.
 */
#include "tools/assetgen/ArtCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "tools/common/FileIo.h"
#include "tools/common/ToolLog.h"

namespace assetgen {

namespace {

// Accepts a whole decimal number from 1 to 8192 and leaves value untouched otherwise. "12px" fails
// because strtol stops at the p; a number too long for a long is clamped by strtol and then fails
// the range check.
bool readInt(const std::string& token, int& value) {
    char* end = nullptr;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (token.empty() || *end != '\0' || v <= 0 || v > 8192) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

// The size test must come first: with a text shorter than the suffix, the unsigned subtraction
// would wrap around.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::optional<ArtCatalogue> ArtCatalogue::load(const std::string& path) {
    const std::optional<std::string> text = toolkit::readFile(path);
    if (!text) {
        toolkit::toolError("cannot read the art catalogue %s", path.c_str());
        return std::nullopt;
    }
    return parse(*text, path);
}

std::optional<ArtCatalogue> ArtCatalogue::parse(const std::string& text, const std::string& sourceName) {
    ArtCatalogue catalogue;
    std::string sheet;
    int page = 0;
    bool pageHasEntries = false;  // a page without entries would be a sheet without frames
    std::set<std::string> frameNames;
    bool ok = true;
    std::istringstream lines(text);
    std::string rawLine;
    int lineNumber = 0;
    while (std::getline(lines, rawLine)) {
        ++lineNumber;
        // Without a "#", find returns npos and substr keeps the whole line. The sign cuts
        // anywhere, even inside a value, so no parameter can contain it.
        const std::string line = rawLine.substr(0, rawLine.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) {
            tokens.push_back(word);
        }
        if (tokens.empty()) {
            continue;
        }
        // Only logs and marks the parse as failed; it can't leave the loop, so a caller that must
        // drop the line follows it with continue.
        auto fail = [&](const char* why) {
            toolkit::toolError("%s:%d: %s", sourceName.c_str(), lineNumber, why);
            ok = false;
        };
        const std::string& keyword = tokens[0];
        if (keyword == "sheet") {
            if (tokens.size() != 2) {
                fail("a sheet line names one base");
                continue;
            }
            sheet = tokens[1];
            // Numbering starts at 0 for every sheet line. Naming an earlier base again therefore
            // adds to that base's page 0.
            page = 0;
            pageHasEntries = false;
            continue;
        }
        if (keyword == "page") {
            if (tokens.size() != 1 || sheet.empty()) {
                fail("a page line stands alone, after a sheet line");
                continue;
            }
            // Keeps the page numbers of a base free of gaps, which the writer relies on when it
            // turns each page into one sheet.
            if (!pageHasEntries) {
                fail("a page line must follow an entry of the page before");
                continue;
            }
            ++page;
            pageHasEntries = false;
            continue;
        }
        ArtEntry entry;
        entry.line = lineNumber;
        // Index of the width token: 2 after keyword and name, 4 for an animation, whose count and
        // step come in between.
        size_t next = 2;
        if (keyword == "frame") {
            entry.kind = ArtEntry::Kind::Frame;
        } else if (keyword == "button") {
            entry.kind = ArtEntry::Kind::Button;
        } else if (keyword == "anim") {
            entry.kind = ArtEntry::Kind::Animation;
            // The size is tested first so that tokens[2] and tokens[3] exist when they are read.
            if (tokens.size() < 4 || !readInt(tokens[2], entry.count) || !readInt(tokens[3], entry.step)) {
                fail("an animation needs a frame count and a step");
                continue;
            }
            next = 4;
        } else if (keyword == "image") {
            entry.kind = ArtEntry::Kind::Image;
        } else {
            fail("unknown keyword");
            continue;
        }
        // For "frame a.png 42 40 sun", next is 2 and five tokens are needed: width at 2, height at
        // 3, painter at 4.
        if (tokens.size() < next + 3 || !readInt(tokens[next], entry.width) || !readInt(tokens[next + 1], entry.height)) {
            fail("expected a name, a width, a height and a painter");
            continue;
        }
        entry.name = tokens[1];
        entry.painter = tokens[next + 2];
        for (size_t i = next + 3; i < tokens.size(); ++i) {
            const std::string& option = tokens[i];
            const size_t equals = option.find('=');
            if (option == "trim") {
                entry.trim = true;
            } else if (option == "repeat") {
                entry.repeat = true;
            } else if (option == "piece") {
                entry.piece = true;
            } else if (option == "noinstant") {
                entry.instant = false;
            } else if (option == "digits=3") {
                // This test has to stand before the general key=value branch, which would
                // otherwise store the option as a parameter and leave the digits at 4.
                entry.digits = 3;
            } else if (equals != std::string::npos && equals > 0) {
                // Splits at the first "=", so the value may contain more of them. "k=" stores an
                // empty value, "=v" is refused, and a repeated key keeps its last value.
                entry.params[option.substr(0, equals)] = option.substr(equals + 1);
            } else {
                // No continue here: the remaining options are still checked, and the entry can't
                // get out because ok is already false.
                fail("unknown flag");
            }
        }
        // Buttons and animations must not carry the ending because frameNames() appends it to
        // their stem.
        const bool named = entry.kind == ArtEntry::Kind::Button || entry.kind == ArtEntry::Kind::Animation
                               ? !endsWith(entry.name, ".png")
                               : endsWith(entry.name, ".png");
        if (!named) {
            fail("frames and images end in .png; buttons and animations name a stem");
            continue;
        }
        if (entry.kind != ArtEntry::Kind::Image) {
            if (sheet.empty()) {
                fail("a frame before any sheet line");
                continue;
            }
            // Images never get here, so their sheet stays empty; sheetBases() and the sheet
            // writers recognise them by that.
            entry.sheet = sheet;
            entry.page = page;
            pageHasEntries = true;
        }
        bool duplicate = false;
        for (const std::string& name : entry.frameNames()) {
            // Compares the final names, not the catalogue names: a button "play" claims play.png
            // and play_down.png, so a later frame play.png is refused. Images share the same set.
            duplicate = duplicate || !frameNames.insert(name).second;
        }
        if (duplicate) {
            fail("a name that another entry already provides");
            continue;
        }
        catalogue.m_entries.push_back(std::move(entry));
    }
    if (!ok) {
        return std::nullopt;
    }
    return catalogue;
}

std::vector<std::string> ArtCatalogue::sheetBases() const {
    std::vector<std::string> bases;
    for (const ArtEntry& entry : m_entries) {
        // The linear search keeps the order of first appearance, which a std::set would lose.
        if (!entry.sheet.empty() && std::find(bases.begin(), bases.end(), entry.sheet) == bases.end()) {
            bases.push_back(entry.sheet);
        }
    }
    return bases;
}

}  // namespace assetgen

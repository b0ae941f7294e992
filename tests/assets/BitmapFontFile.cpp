/*
 * Reads a font description line by line: the first word selects the kind of record, and the
 * key=value pairs after it fill the font's fields or add one letter. Lines with other tags are
 * skipped, and a missing number becomes 0, so callers can't tell an absent value from a written 0.
 */
#include "tests/assets/BitmapFontFile.h"

#include <cstdlib>
#include <sstream>

#include "tests/assets/SheetIndex.h"

namespace testsupport {

namespace {

// key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Starts at the first space, which skips the tag; a line without a space gives an empty map.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        size_t end;
        std::string value;
        // A quoted value may contain spaces, so it runs to the next quote instead of the next
        // space: "My Font" stays one value.
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            value = line.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            // The last value has no space after it; it then takes the rest of the line, and the
            // npos end stops the loop.
            end = line.find(' ', eq);
            value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        out[key] = value;
        i = end;
    }
    return out;
}

int number(const std::map<std::string, std::string>& f, const char* key) {
    const auto it = f.find(key);
    // atoi stops at the first character that isn't part of a number, so "10,20" gives 10 and plain
    // text gives 0.
    return it == f.end() ? 0 : std::atoi(it->second.c_str());
}

}  // namespace

std::optional<BitmapFontFile> BitmapFontFile::load(const std::string& path) {
    const auto text = readWholeFile(path);
    if (!text) return std::nullopt;
    BitmapFontFile font;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const std::string tag = line.substr(0, line.find(' '));
        const auto f = fields(line);
        if (tag == "info") {
            font.size = number(f, "size");
        } else if (tag == "common") {
            font.lineHeight = number(f, "lineHeight");
            font.base = number(f, "base");
            font.scaleW = number(f, "scaleW");
            font.scaleH = number(f, "scaleH");
            font.pages = number(f, "pages");
        } else if (tag == "page") {
            font.pageFile = f.count("file") ? f.at("file") : "";
        } else if (tag == "char") {
            Letter l{number(f, "x"),       number(f, "y"),       number(f, "width"),    number(f, "height"),
                     number(f, "xoffset"), number(f, "yoffset"), number(f, "xadvance"), number(f, "page")};
            // A later record with the same id replaces the earlier one.
            font.letters[static_cast<char32_t>(number(f, "id"))] = l;
        }
    }
    return font;
}

}  // namespace testsupport

#include "tests/assets/SheetIndex.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// The text of the <string> (or the name of the empty element) that follows <key>key</key>,
// searched from pos up to end; pos moves past it.
std::optional<std::string> valueOf(const std::string& text, size_t& pos, size_t end, const std::string& key) {
    const size_t k = text.find("<key>" + key + "</key>", pos);
    if (k == std::string::npos || k > end) return std::nullopt;
    const size_t open = text.find('<', k + key.size() + 11);
    if (open == std::string::npos) return std::nullopt;
    if (text.compare(open, 8, "<string>") == 0 || text.compare(open, 9, "<integer>") == 0) {
        const size_t start = text.find('>', open) + 1;
        const size_t close = text.find('<', start);
        pos = close;
        return text.substr(start, close - start);
    }
    const size_t close = text.find("/>", open);
    pos = close;
    return text.substr(open + 1, close - open - 1);
}

bool parseRect(const std::string& s, Rect& r) {
    return std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.width, &r.height) == 4;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes->data() + at);
        return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    return std::make_pair(be32(16), be32(20));
}

bool SheetIndex::addSheets(const std::string& folder, const std::string& base, std::string& error) {
    for (int n = 0;; ++n) {
        const std::string path = folder + "/" + base + "_" + std::to_string(n) + ".plist";
        if (!std::ifstream(path)) {
            return true;
        }
        if (!addSheet(path, error)) {
            return false;
        }
    }
}

bool SheetIndex::addSheet(const std::string& path, std::string& error) {
    const auto text = readWholeFile(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    SheetFile sheet;
    sheet.plist = path;
    size_t pos = text->find("<key>frames</key>");
    const size_t metadata = text->find("<key>metadata</key>");
    if (pos == std::string::npos || metadata == std::string::npos) {
        error = path + " has no frames or metadata";
        return false;
    }
    pos = text->find("<dict>", pos) + 6;
    for (;;) {
        const size_t key = text->find("<key>", pos);
        if (key == std::string::npos || key >= metadata) break;
        const size_t keyEnd = text->find("</key>", key);
        const std::string name = text->substr(key + 5, keyEnd - key - 5);
        const size_t end = text->find("</dict>", keyEnd);
        SheetFrame f;
        f.sheet = path;
        size_t at = keyEnd;
        const auto frame = valueOf(*text, at, end, "frame");
        const auto offset = valueOf(*text, at, end, "offset");
        const auto rotated = valueOf(*text, at, end, "rotated");
        const auto colourRect = valueOf(*text, at, end, "sourceColorRect");
        const auto sourceSize = valueOf(*text, at, end, "sourceSize");
        if (!frame || !offset || !rotated || !colourRect || !sourceSize || !parseRect(*frame, f.frame) ||
            std::sscanf(offset->c_str(), "{%lf,%lf}", &f.offsetX, &f.offsetY) != 2 ||
            !parseRect(*colourRect, f.sourceColorRect) ||
            std::sscanf(sourceSize->c_str(), "{%d,%d}", &f.sourceWidth, &f.sourceHeight) != 2) {
            error = path + ": frame " + name + " is incomplete";
            return false;
        }
        f.rotated = *rotated == "true";
        if (!m_frames.emplace(name, f).second) {
            error = "frame " + name + " appears twice";
            return false;
        }
        sheet.frameNames.push_back(name);
        pos = end + 7;
    }
    size_t at = metadata;
    const auto texture = valueOf(*text, at, text->size(), "textureFileName");
    at = metadata;
    const auto size = valueOf(*text, at, text->size(), "size");
    if (!texture || !size || std::sscanf(size->c_str(), "{%d,%d}", &sheet.width, &sheet.height) != 2) {
        error = path + " has no texture file or size";
        return false;
    }
    sheet.texture = *texture;
    m_sheets.push_back(sheet);
    return true;
}

const SheetFrame* SheetIndex::find(const std::string& name) const {
    const auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : &it->second;
}

}  // namespace testsupport

/*
 * Builds an index of sprite frames by running each numbered sheet through the engine's own parsers
 * and copying the results into plain structs. One map of frames is shared by all sheets added to
 * an index, so a frame name must be unique across them. The file and PNG helpers also serve other
 * tests.
 */
#include "tests/assets/SheetIndex.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/resources/PlistValue.h"
#include "engine/resources/SpriteSheet.h"
#include "tests/support/LogCapture.h"

namespace testsupport {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file gives an empty string; only a file that cannot be opened gives nullopt.
    return s.str();
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    const auto bytes = readWholeFile(path);
    // The signature and the header chunk's length and type fill the first 16 bytes; width and
    // height follow, four bytes each, hence the minimum of 24.
    if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        // Unsigned bytes keep values above 0x7F from being sign-extended: 00 00 04 00 gives 1024.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes->data() + at);
        return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    return std::make_pair(be32(16), be32(20));
}

bool SheetIndex::addSheets(const std::string& folder, const std::string& base, std::string& error) {
    for (int n = 0;; ++n) {
        const std::string path = folder + "/" + base + "_" + std::to_string(n) + ".plist";
        // A gap ends the search: with sheets 0, 1 and 3, only 0 and 1 are read. Finding no sheet
        // at all also counts as success.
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
    // Read as the game reads it; the reader reports a frame it leaves out as a log line.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Must exist before the parsing below, since any line logged there makes the sheet fail.
    LogCapture log;
    const std::optional<engine::SpriteSheet> parsed = engine::SpriteSheet::parse(*text, name);
    const std::optional<engine::PlistValue> root = engine::PlistValue::parseXml(*text, name);
    if (!parsed || !root || !log.lines().empty()) {
        error = path + " is not a sheet the game reads whole";
        for (const std::string& line : log.lines()) error += "\n" + line;
        return false;
    }
    SheetFile sheet;
    sheet.plist = path;
    sheet.texture = parsed->textureFile();
    const engine::PlistValue* metadata = root->find("metadata");
    const engine::PlistValue* size = metadata ? metadata->find("size") : nullptr;
    const auto sizeValue = size && size->asString() ? engine::SpriteSheet::parsePoint(*size->asString()) : std::nullopt;
    if (!sizeValue) {
        error = path + " has no texture size";
        return false;
    }
    sheet.width = static_cast<int>(sizeValue->x);
    sheet.height = static_cast<int>(sizeValue->y);
    auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    auto rect = [&](const engine::Rect& r) {
        return Rect{whole(r.origin.x), whole(r.origin.y), whole(r.size.width), whole(r.size.height)};
    };
    for (const engine::SpriteSheetFrame& f : parsed->frames()) {
        const SheetFrame frame{path, rect(f.rect), f.offset.x, f.offset.y, f.rotated, rect(f.sourceColorRect),
                               whole(f.sourceSize.width), whole(f.sourceSize.height)};
        // After a duplicate the frames added so far stay in the map but the sheet is not listed,
        // so the index is incomplete once this returns false.
        if (!m_frames.emplace(f.name, frame).second) {
            error = "frame " + f.name + " appears twice";
            return false;
        }
        sheet.frameNames.push_back(f.name);
    }
    m_sheets.push_back(sheet);
    return true;
}

const SheetFrame* SheetIndex::find(const std::string& name) const {
    const auto it = m_frames.find(name);
    // The pointer stays valid when more sheets are added, because map entries do not move.
    return it == m_frames.end() ? nullptr : &it->second;
}

}  // namespace testsupport

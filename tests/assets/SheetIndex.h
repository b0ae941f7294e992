#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One sprite frame as the game reads it from a sheet's property list.
struct SheetFrame {
    std::string sheet;  // the ".plist" file it came from
    Rect frame;         // on the texture
    double offsetX = 0, offsetY = 0;
    bool rotated = false;
    Rect sourceColorRect;
    int sourceWidth = 0, sourceHeight = 0;
};

struct SheetFile {
    std::string plist;
    std::string texture;  // metadata texture file name
    int width = 0, height = 0;  // metadata size
    std::vector<std::string> frameNames;
};

// The frames of the numbered sheets BASE_0.plist, BASE_1.plist, ... of a folder, read the way
// the game finds them: from 0 until the first missing number.
class SheetIndex {
public:
    // Adds the sheets of one base; false (with a message) when a sheet cannot be read.
    bool addSheets(const std::string& folder, const std::string& base, std::string& error);

    const SheetFrame* find(const std::string& name) const;
    const std::map<std::string, SheetFrame>& frames() const { return m_frames; }
    const std::vector<SheetFile>& sheets() const { return m_sheets; }

private:
    bool addSheet(const std::string& path, std::string& error);

    std::map<std::string, SheetFrame> m_frames;
    std::vector<SheetFile> m_sheets;
};

// The width and height of a PNG file, from its header.
std::optional<std::pair<int, int>> pngSize(const std::string& path);

std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace testsupport

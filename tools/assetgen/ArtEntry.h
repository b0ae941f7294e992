#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One line of the art catalogue: a picture, a button (normal and pressed), a frame animation or
// a standalone image, with its size in standard-definition pixels and the painter that draws it.
struct ArtEntry {
    enum class Kind { Frame, Button, Animation, Image };

    Kind kind = Kind::Frame;
    std::string name;
    std::string sheet;  // base name of the sheets that hold it ("1", "2"); empty for images
    int page = 0;       // which of the base's sheets: BASE_page
    int width = 0;
    int height = 0;
    int count = 1;   // animation frames
    int step = 1;    // animation frame numbers advance by this
    int digits = 4;  // animation frame numbers are written with this many digits
    std::string painter;
    std::map<std::string, std::string> params;
    bool trim = false;     // stored without its transparent border (offset keeps its place)
    bool repeat = false;   // a second copy follows it in the sheet, for textures read past their edge
    bool piece = false;    // its own size is its visible part, its offset its place in the canvas
    bool instant = true;   // also in the instant app's sheets
    int line = 0;

    // The sprite frame names this entry provides, in order.
    std::vector<std::string> frameNames() const;
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback = 0) const;
};

}  // namespace assetgen

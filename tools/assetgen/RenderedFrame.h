#pragma once

#include <string>

#include "tools/common/Image.h"

namespace assetgen {

// A sprite frame ready for a sheet: the pixels to store and where they sit in the whole picture.
struct RenderedFrame {
    std::string name;
    toolkit::Image image;              // the stored pixels (the trimmed part, or everything)
    int sourceWidth = 0;               // the untrimmed picture's size
    int sourceHeight = 0;
    toolkit::PixelRect sourceColorRect;  // the stored part within the untrimmed picture (y down)
    double offsetX = 0;                // centre of the stored part minus the picture's centre (y up)
    double offsetY = 0;
    bool repeat = false;               // the sheet holds a second copy to its right

    RenderedFrame(std::string frameName, toolkit::Image pixels)
        : name(std::move(frameName)), image(std::move(pixels)) {}
};

}  // namespace assetgen

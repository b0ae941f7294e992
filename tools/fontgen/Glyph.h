#pragma once

#include "tools/common/Image.h"

namespace fontgen {

// One letter of a bitmap font: its picture and where it goes relative to the pen position
// (x to the right, y down from the line's top), and how far the pen then moves.
struct Glyph {
    char32_t codePoint = 0;
    toolkit::Image image{1, 1};
    bool empty = true;  // nothing to draw (a space): no picture on the page
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

}  // namespace fontgen

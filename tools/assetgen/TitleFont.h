#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// The bold face the game's title and logo letters are cut from (DejaVu Sans Bold).
class TitleFont {
public:
    // The font face for cairo, or null after logging when the font file is missing.
    static cairo_font_face_t* face();
    static const char* path();
};

}  // namespace assetgen

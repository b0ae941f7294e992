#pragma once

#include <string>
#include <vector>

#include "tools/common/Image.h"
#include "tools/fontgen/Glyph.h"

namespace fontgen {

// The text form of a BMFont file: the face and size, line height and baseline, the single page
// texture, one line per letter (its rectangle on the page, offsets and advance) and the kerning
// pairs.
class BmFontWriter {
public:
    struct Placed {
        const Glyph* glyph;
        toolkit::PixelRect rect;  // empty for letters without a picture
    };
    struct Kerning {
        char32_t first;
        char32_t second;
        int amount;
    };
    struct Font {
        std::string face;
        int size = 0;
        int lineHeight = 0;
        int base = 0;
        int pageWidth = 0;
        int pageHeight = 0;
        std::string pageFile;
        std::vector<Placed> letters;  // in code point order
        std::vector<Kerning> kernings;
    };

    static std::string write(const Font& font);
};

}  // namespace fontgen

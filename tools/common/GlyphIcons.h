#pragma once

#include <cstdint>
#include <vector>

#include "tools/common/Pen.h"

namespace toolkit {

// The icon characters that the game's texts carry (its text tags turn into these code points)
// and the reference icon whose advance is the interface's unit size. The font tool draws them
// into every font page, in colour.
class GlyphIcons {
public:
    static constexpr char32_t REFERENCE_ICON = 0x80;

    static const std::vector<char32_t>& codePoints();
    static bool isIcon(char32_t codePoint);
    // Draws the icon in a square of side size centred on (cx, cy); false for other code points.
    static bool paint(const Pen& pen, char32_t codePoint, double cx, double cy, double size);
};

}  // namespace toolkit

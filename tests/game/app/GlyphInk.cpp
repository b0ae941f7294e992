/*
 * Measures the visible part of letters by scanning the alpha of the font page. A letter's texture
 * coordinates are turned back into a pixel box, _Ink gives the shown part of that box as
 * fractions, and LetterInk scales these to the letter's rectangle in the label. CapHeight takes
 * its box from the font's configuration instead but goes through the same _Ink, so both ways share
 * the results kept in m_ink.
 */
#include "tests/game/app/GlyphInk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Vertex.h"
#include "engine/resources/BitmapFontConfig.h"
#include "engine/resources/FontAtlas.h"
#include "engine/resources/Texture2D.h"
#include "engine/widgets/Label.h"

namespace {

constexpr std::uint8_t SHOWN_ALPHA = 64;

// An empty first rectangle means nothing has been collected yet, so the second is returned alone.
engine::Rect Merge(const engine::Rect& a, const engine::Rect& b) {
    return a.size.width <= 0 || a.size.height <= 0 ? b : a.unionWithRect(b);
}

}  // namespace

engine::Rect GlyphInk::LabelInk(const engine::Label& label) {
    engine::Rect ink;
    for (std::size_t i = 0; i < label.getLetterCount(); ++i) {
        ink = Merge(ink, LetterInk(label, i));
    }
    return ink;
}

engine::Rect GlyphInk::LetterInk(const engine::Label& label, std::size_t index) {
    const engine::FontAtlas* atlas = label.getFontAtlas();
    const engine::Quad* quad = label.getLetterQuad(index);
    if (atlas == nullptr || atlas->getTexture() == nullptr || quad == nullptr || !label.isLetterVisible(index)) {
        return engine::Rect();
    }
    const engine::Texture2D& page = *atlas->getTexture();
    const float pageWidth = static_cast<float>(page.getPixelsWide());
    const float pageHeight = static_cast<float>(page.getPixelsHigh());
    // Which corner has the larger v depends on the direction v runs, so both axes are sorted
    // before the size is taken.
    const float u0 = std::min(quad->bl.texCoords.x, quad->tr.texCoords.x);
    const float u1 = std::max(quad->bl.texCoords.x, quad->tr.texCoords.x);
    const float v0 = std::min(quad->bl.texCoords.y, quad->tr.texCoords.y);
    const float v1 = std::max(quad->bl.texCoords.y, quad->tr.texCoords.y);
    // Rounded, not cut: a product such as 12.9999 must give pixel 13, or the box would slip by
    // one.
    const GlyphBox box(static_cast<int>(std::lround(u0 * pageWidth)), static_cast<int>(std::lround(v0 * pageHeight)),
                       static_cast<int>(std::lround((u1 - u0) * pageWidth)),
                       static_cast<int>(std::lround((v1 - v0) * pageHeight)));
    const engine::Rect fraction = _Ink(page, box);
    if (fraction.size.width <= 0) {
        return engine::Rect();
    }
    // With a letter at x 100 that is 20 wide, a fraction starting at 0.25 puts the ink at x 105.
    const engine::Rect letter = label.getLetterRect(index);
    return engine::Rect(letter.getMinX() + fraction.getMinX() * letter.size.width,
                        letter.getMinY() + fraction.getMinY() * letter.size.height,
                        fraction.size.width * letter.size.width, fraction.size.height * letter.size.height);
}

float GlyphInk::CapHeight(const engine::Label& label) {
    const engine::FontAtlas* atlas = label.getFontAtlas();
    if (atlas == nullptr || atlas->getTexture() == nullptr) {
        return 0;
    }
    const engine::Glyph* glyph = atlas->getConfig().glyph(U'H');
    glyph = glyph != nullptr ? glyph : atlas->getConfig().glyph(U'0');
    if (glyph == nullptr) {
        return 0;
    }
    const GlyphBox box(glyph->x, glyph->y, glyph->width, glyph->height);
    return _Ink(*atlas->getTexture(), box).size.height * static_cast<float>(glyph->height);
}

engine::Rect GlyphInk::_Ink(const engine::Texture2D& page, const GlyphBox& box) {
    const auto key = std::make_pair(&page, box);
    if (const auto found = m_ink.find(key); found != m_ink.end()) {
        return found->second;
    }
    const auto [x, y, width, height] = box;
    // The bounds start crossed, so a box without a shown pixel keeps right below left and yields
    // an empty rectangle.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    const std::vector<std::uint8_t>& pixels = page.getPixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int px = x + column;
            const int py = y + row;
            if (px < 0 || py < 0 || px >= page.getPixelsWide() || py >= page.getPixelsHigh()) {
                continue;
            }
            // Four bytes a pixel with alpha last: column 3 of row 2 on a page 256 wide is at (2 *
            // 256 + 3) * 4 + 3 = 2063.
            const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(page.getPixelsWide()) +
                                    static_cast<std::size_t>(px)) * 4 + 3;
            if (pixels[at] > SHOWN_ALPHA) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    engine::Rect fraction;
    if (right >= left && bottom >= top && width > 0 && height > 0) {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        // Rows count down and the result counts up: in a box 10 high with ink in rows 2 to 7, y is
        // (10 - 1 - 7) / 10 = 0.2 and the height 6 / 10, both end rows included.
        fraction = engine::Rect(static_cast<float>(left) / w, static_cast<float>(height - 1 - bottom) / h,
                                static_cast<float>(right - left + 1) / w, static_cast<float>(bottom - top + 1) / h);
    }
    // Empty results are kept too, so a blank glyph is scanned once.
    m_ink.emplace(key, fraction);
    return fraction;
}

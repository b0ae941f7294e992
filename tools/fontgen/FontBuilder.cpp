#include "tools/fontgen/FontBuilder.h"

#include <algorithm>
#include <cmath>

#include "tools/common/FileIo.h"
#include "tools/common/GlyphIcons.h"
#include "tools/common/RectPacker.h"
#include "tools/common/ToolLog.h"
#include "tools/fontgen/BmFontWriter.h"
#include "tools/fontgen/GlyphSource.h"
#include "tools/fontgen/TextTable.h"

namespace fontgen {

namespace {

constexpr int MAX_PAGE = 4096;
constexpr int SPACING = 2;

// Control characters are never drawn; C1 codes are, where the game puts icons there.
bool drawable(char32_t c) {
    if (toolkit::GlyphIcons::isIcon(c)) return true;
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) && c < 0x10000;
}

// A letter's room on each side of its drawing, in ems.
constexpr double ICON_SIDE_BEARING = 0.06;

// Icons sit on the middle of the lower-case letters, drawn in a square of one em. The reference
// icon's advance is exactly one em, the unit the interface measures itself in; every other icon
// advances by its drawing and a letter's side bearings, so that the text around it keeps the
// spacing of letters (a blank's width of room would open before the full stop after a small one).
Glyph iconGlyph(char32_t c, int em, int base) {
    Glyph glyph;
    glyph.codePoint = c;
    const int side = em + 2;
    glyph.image = toolkit::Image(side, side);
    cairo_t* cr = cairo_create(glyph.image.surface());
    toolkit::GlyphIcons::paint(toolkit::Pen(cr), c, side / 2.0, side / 2.0, em);
    cairo_destroy(cr);
    glyph.empty = false;
    const toolkit::PixelRect ink = glyph.image.opaqueBounds();
    if (c == toolkit::GlyphIcons::REFERENCE_ICON || ink.empty()) {
        glyph.xAdvance = em;
        glyph.xOffset = (glyph.xAdvance - side) / 2;
    } else {
        const int bearing = static_cast<int>(std::lround(em * ICON_SIDE_BEARING));
        glyph.xAdvance = ink.width + 2 * bearing;
        glyph.xOffset = bearing - ink.x;
    }
    glyph.yOffset = base - static_cast<int>(std::lround(em * 0.36)) - side / 2;
    return glyph;
}

}  // namespace

std::set<char32_t> FontBuilder::tableLetters(const std::vector<std::string>& tables) const {
    std::set<char32_t> letters;
    for (const std::string& table : tables) {
        TextTable::parse(table).collect(m_recipe.columns, letters);
    }
    return letters;
}

std::set<char32_t> FontBuilder::characters(const std::vector<std::string>& tables) const {
    std::set<char32_t> chars = tableLetters(tables);
    for (const auto& [first, last] : m_recipe.ranges) {
        for (char32_t c = first; c <= last; ++c) chars.insert(c);
    }
    for (char32_t c : toolkit::GlyphIcons::codePoints()) chars.insert(c);
    std::set<char32_t> kept;
    for (char32_t c : chars) {
        if (drawable(c)) kept.insert(c);
    }
    return kept;
}

bool FontBuilder::write(const std::vector<std::string>& tables, const std::string& folder) const {
    GlyphSource source;
    if (!source.open(m_recipe.faces, m_pixelSize)) {
        return false;
    }
    const std::set<char32_t> fromTables = tableLetters(tables);
    std::vector<Glyph> glyphs;
    for (char32_t c : characters(tables)) {
        if (toolkit::GlyphIcons::isIcon(c)) {
            glyphs.push_back(iconGlyph(c, m_pixelSize, source.base()));
            continue;
        }
        std::optional<Glyph> glyph = source.render(c);
        if (!glyph) {
            // Range letters no face holds are expected (gaps in a block); table letters are not.
            if (fromTables.count(c)) {
                toolkit::toolError("the font %s has no face with U+%04X, which the text tables use", m_recipe.name.c_str(),
                                   static_cast<unsigned>(c));
                return false;
            }
            continue;
        }
        glyphs.push_back(std::move(*glyph));
    }
    std::vector<size_t> order(glyphs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (glyphs[a].image.height() != glyphs[b].image.height()) return glyphs[a].image.height() > glyphs[b].image.height();
        return glyphs[a].codePoint < glyphs[b].codePoint;
    });
    BmFontWriter::Font font;
    std::vector<toolkit::PixelRect> rects(glyphs.size());
    // Pages of powers of two, each twice the area of the one before: 128 x 64, 128 x 128, ...
    for (int step = 0;; ++step) {
        const int width = 128 << (step / 2);
        const int height = width >> (1 - step % 2);
        if (width > MAX_PAGE) {
            toolkit::toolError("the font %s does not fit a %d page", m_recipe.name.c_str(), MAX_PAGE);
            return false;
        }
        toolkit::RectPacker packer(width, height);
        bool fits = true;
        for (size_t i : order) {
            if (glyphs[i].empty) {
                rects[i] = {};
                continue;
            }
            const auto slot = packer.insert(glyphs[i].image.width() + SPACING, glyphs[i].image.height() + SPACING);
            if (!slot) {
                fits = false;
                break;
            }
            rects[i] = {slot->x, slot->y, glyphs[i].image.width(), glyphs[i].image.height()};
        }
        if (fits) {
            font.pageWidth = width;
            font.pageHeight = height;
            break;
        }
    }
    toolkit::Image page(font.pageWidth, font.pageHeight);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].empty) {
            page.copyFrom(glyphs[i].image, {0, 0, rects[i].width, rects[i].height}, rects[i].x, rects[i].y);
        }
        font.letters.push_back({&glyphs[i], rects[i]});
    }
    for (const Glyph& a : glyphs) {
        if (a.codePoint > 0x7E) continue;
        for (const Glyph& b : glyphs) {
            if (b.codePoint > 0x7E) continue;
            if (const int amount = source.kerning(a.codePoint, b.codePoint)) {
                font.kernings.push_back({a.codePoint, b.codePoint, amount});
            }
        }
    }
    font.face = source.familyName();
    font.size = m_pixelSize;
    font.lineHeight = source.lineHeight();
    font.base = source.base();
    font.pageFile = m_recipe.name + "_0.png";
    const std::string stem = folder + "/" + m_recipe.name;
    return toolkit::makeParentFolders(stem + ".fnt") && page.writePng(stem + "_0.png") &&
           toolkit::writeFile(stem + ".fnt", BmFontWriter::write(font));
}

}  // namespace fontgen

/*
 * Turns a laid-out font into BMFont text in one pass, with every measure taken from the Font as
 * given.
 */
#include "tools/fontgen/BmFontWriter.h"

#include <sstream>

namespace fontgen {

// Each Placed must point to a live glyph, as the pointer is followed unchecked. Letters and
// kernings are written in the order given.
std::string BmFontWriter::write(const Font& font) {
    std::ostringstream out;
    out << "info face=\"" << font.face << "\" size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2 outline=0\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.pageWidth
        << " scaleH=" << font.pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << font.pageFile << "\"\n";
    // The count comes from the same vector as the lines below, so letters without a picture are
    // counted and written too.
    out << "chars count=" << font.letters.size() << "\n";
    for (const Placed& p : font.letters) {
        const Glyph& g = *p.glyph;
        // Code points are written as decimal numbers: U+0041 becomes id=65.
        out << "char id=" << static_cast<uint32_t>(g.codePoint) << " x=" << p.rect.x << " y=" << p.rect.y
            << " width=" << p.rect.width << " height=" << p.rect.height << " xoffset=" << g.xOffset
            << " yoffset=" << g.yOffset << " xadvance=" << g.xAdvance << " page=0 chnl=15\n";
    }
    out << "kernings count=" << font.kernings.size() << "\n";
    for (const Kerning& k : font.kernings) {
        out << "kerning first=" << static_cast<uint32_t>(k.first) << " second=" << static_cast<uint32_t>(k.second)
            << " amount=" << k.amount << "\n";
    }
    return out.str();
}

}  // namespace fontgen

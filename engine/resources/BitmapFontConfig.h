#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One letter of a bitmap font, in texture pixels (y down from the top of the page).
struct Glyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

// The metrics of a single-page font in the BMFont text format ("info", "common", "page",
// "chars", "char", "kernings", "kerning" lines).
class BitmapFontConfig {
public:
    // fontFile names the .fnt file; the page file is taken relative to its folder.
    // Malformed input gives nullopt after a log line.
    static std::optional<BitmapFontConfig> parse(std::string_view text, const std::string& fontFile);

    const std::string& face() const { return m_face; }
    int fontSize() const { return m_fontSize; }
    int lineHeight() const { return m_lineHeight; }
    int base() const { return m_base; }
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    // Relative to the search paths like the .fnt file itself, e.g. "fonts/eu_0.png".
    const std::string& pageFile() const { return m_pageFile; }

    const Glyph* glyph(char32_t codePoint) const;
    std::size_t glyphCount() const { return m_glyphs.size(); }
    // Extra advance between two letters, 0 when the font lists none.
    int kerning(char32_t first, char32_t second) const;

private:
    friend class BitmapFontParser;

    std::string m_face;
    int m_fontSize = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    std::string m_pageFile;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, int> m_kernings;
};

}  // namespace engine

#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <vector>

#include "tools/fontgen/FontRecipe.h"
#include "tools/fontgen/Glyph.h"

namespace fontgen {

// Letters rendered by FreeType from a chain of faces at one pixel size: each letter comes from
// the first face that has it, white with a soft dark outline, on the first face's baseline.
class GlyphSource {
public:
    GlyphSource() = default;
    ~GlyphSource();
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;

    // Opens the faces; false after logging when the first one cannot be opened (later ones that
    // are missing are only skipped, after a warning).
    bool open(const std::vector<FaceFile>& faces, int pixelSize);

    std::optional<Glyph> render(char32_t codePoint) const;

    int lineHeight() const { return m_lineHeight; }
    int base() const { return m_base; }
    std::string familyName() const;
    // The kerning between two letters of the first face, in pixels (0 when it has none).
    int kerning(char32_t left, char32_t right) const;

private:
    FT_Face faceFor(char32_t codePoint) const;

    FT_Library m_library = nullptr;
    std::vector<FT_Face> m_faces;
    int m_pixelSize = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    int m_outline = 1;
};

}  // namespace fontgen

/*
 * Turns code points into outlined white pictures with the placement a bitmap font needs. open
 * starts FreeType and fills the chain of faces, and it must succeed before render is called, since
 * the outline width, baseline and faces all come from it. faceFor picks the face for render, while
 * the baseline, line height, family name and kerning come from the first face alone. The faces
 * belong to this object until its destructor.
 */
#include "tools/fontgen/GlyphSource.h"

#include <algorithm>
#include <cmath>

#include "tools/common/ToolLog.h"

namespace fontgen {

GlyphSource::~GlyphSource() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces still open and
    // would leave these handles dangling.
    for (FT_Face face : m_faces) {
        FT_Done_Face(face);
    }
    if (m_library) {
        FT_Done_FreeType(m_library);
    }
}

// Needs at least one entry in faces, as the metrics are read from the first.
bool GlyphSource::open(const std::vector<FaceFile>& faces, int pixelSize) {
    if (FT_Init_FreeType(&m_library) != 0) {
        toolkit::toolError("cannot start FreeType");
        return false;
    }
    m_pixelSize = pixelSize;
    // About an eighteenth of the letter size: 36 pixels give 2, and 8 pixels round to 0, which is
    // raised to 1.
    m_outline = std::max(1, static_cast<int>(std::lround(pixelSize / 18.0)));
    for (size_t i = 0; i < faces.size(); ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, faces[i].path.c_str(), faces[i].index, &face) != 0) {
            if (i == 0) {
                toolkit::toolError("cannot open the font %s (face %d)", faces[i].path.c_str(), faces[i].index);
                return false;
            }
            continue;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        m_faces.push_back(face);
    }
    const FT_Size_Metrics& metrics = m_faces.front()->size->metrics;
    // FreeType metrics are in 64ths of a pixel, and adding 63 before the shift rounds up: 1000
    // becomes 16, not 15.
    m_base = static_cast<int>((metrics.ascender + 63) >> 6) + m_outline;
    m_lineHeight = static_cast<int>((metrics.height + 63) >> 6);
    return true;
}

std::string GlyphSource::familyName() const {
    return m_faces.empty() || !m_faces.front()->family_name ? "" : m_faces.front()->family_name;
}

FT_Face GlyphSource::faceFor(char32_t codePoint) const {
    for (FT_Face face : m_faces) {
        // Index 0 is the face's missing-glyph box, so the search moves on to the next face.
        if (FT_Get_Char_Index(face, codePoint) != 0) {
            return face;
        }
    }
    return nullptr;
}

int GlyphSource::kerning(char32_t left, char32_t right) const {
    if (m_faces.empty() || !FT_HAS_KERNING(m_faces.front())) {
        return 0;
    }
    FT_Face face = m_faces.front();
    const FT_UInt a = FT_Get_Char_Index(face, left), b = FT_Get_Char_Index(face, right);
    FT_Vector delta{0, 0};
    // A letter that only a later face has gets index 0 here, so its pairs have no kerning.
    if (a == 0 || b == 0 || FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &delta) != 0) {
        return 0;
    }
    return static_cast<int>(std::lround(delta.x / 64.0));
}

std::optional<Glyph> GlyphSource::render(char32_t codePoint) const {
    FT_Face face = faceFor(codePoint);
    if (!face || FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.codePoint = codePoint;
    glyph.xAdvance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A space ends here with its advance set and empty still true, unlike nullopt, which means
    // that no picture could be loaded.
    if (w == 0 || h == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return glyph;
    }
    const int pad = m_outline;
    const int W = w + 2 * pad, H = h + 2 * pad;
    std::vector<uint8_t> fill(static_cast<size_t>(W) * H, 0), outline(fill.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows in the buffer lie pitch bytes apart, which can be more than w.
            fill[(y + pad) * W + x + pad] = bitmap.buffer[y * bitmap.pitch + x];
        }
    }
    // The outline: the letter grown by a disc, so that it stays readable over bright art.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            uint8_t best = 0;
            for (int dy = -pad; dy <= pad; ++dy) {
                for (int dx = -pad; dx <= pad; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // The extra pad rounds the disc out: with pad 2 the limit is 6, so (2, 1) at 5
                    // is in and (2, 2) at 8 is out.
                    if (dx * dx + dy * dy > pad * pad + pad || sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
                    best = std::max(best, fill[sy * W + sx]);
                }
            }
            outline[y * W + x] = best;
        }
    }
    glyph.image = toolkit::Image(W, H);
    uint32_t* pixels = glyph.image.pixels();
    const int row = glyph.image.rowWords();
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double f = fill[y * W + x] / 255.0;
            const double o = outline[y * W + x] / 255.0 * 0.6;
            const double a = f + o * (1 - f);
            const uint32_t white = static_cast<uint32_t>(f * 255 + 0.5);
            // The colour is already multiplied by its coverage: a pixel with only full outline is
            // 0x99000000, a fully covered one 0xFFFFFFFF.
            pixels[y * row + x] = (static_cast<uint32_t>(a * 255 + 0.5) << 24) | (white << 16) | (white << 8) | white;
        }
    }
    glyph.image.markDirty();
    glyph.empty = false;
    glyph.xOffset = slot->bitmap_left - pad;
    // The faces share the first face's baseline; `base` already allows for the outline.
    glyph.yOffset = m_base - slot->bitmap_top - pad;
    return glyph;
}

}  // namespace fontgen

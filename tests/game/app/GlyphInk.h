#pragma once

#include <cstddef>
#include <map>
#include <tuple>

#include "engine/core/Rect.h"

namespace engine {
class Label;
class Texture2D;
}  // namespace engine

// What a label's letters really draw: the box of a glyph's pixels that show (alpha above a
// quarter) inside its glyph box, read from the font page, so that the blank margin a font keeps
// around each letter counts neither for overlaps nor for the letters' height. Pages are read
// once per glyph; the pages must outlive the object.
class GlyphInk {
public:
    // The letters' ink in the label's own space; empty when nothing shows.
    engine::Rect LabelInk(const engine::Label& label);
    // The ink of letter index (UTF-16 units, as the label counts them); empty for a blank.
    engine::Rect LetterInk(const engine::Label& label, std::size_t index);
    // The drawn height of a capital letter of the label's font, in the label's own space: its
    // "H", or its "0" for a font without Latin capitals.
    float CapHeight(const engine::Label& label);

private:
    // A glyph box of a page in pixels, rows from the top: x, y, width, height.
    using GlyphBox = std::tuple<int, int, int, int>;

    // The ink inside the glyph box as fractions of it, y up from the box's bottom.
    engine::Rect _Ink(const engine::Texture2D& page, const GlyphBox& box);

    std::map<std::pair<const engine::Texture2D*, GlyphBox>, engine::Rect> m_ink;
};

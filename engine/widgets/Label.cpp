/*
 * Decodes the text, breaks it into lines and builds one textured quad for each glyph that has an
 * area. Setters of text, font, alignment and line sizes store their value and call layout(), which
 * rebuilds m_letters from nothing; quad pointers handed out earlier are then no longer valid.
 * layout() ends by colouring the quads through updateColor(). draw() copies the visible quads,
 * moved by their offsets, into m_drawQuads and submits them as one command.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include "engine/Log.h"
#include "engine/core/RefFactory.h"
#include "engine/platform/Utf.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FontAtlasCache.h"
#include "engine/widgets/TextureRegion.h"
#include "engine/widgets/VertexColor.h"

namespace engine {
namespace {

// Marks a line on which no usable blank has been seen yet.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A half-open range of code point indices, not letter indices; end is the line break, the blank or
// the letter where the line was cut.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

constexpr char32_t kNoBreakSpace = 0xA0;

// Pads to at least four hex digits: U+00E9, but U+1F600. Even eight digits fit the buffer with the
// prefix and the terminator.
std::string codePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// A no-break space is a blank where no line breaks; a font without one of its own draws it as its
// blank.
const Glyph* glyphOf(const BitmapFontConfig& font, char32_t c) {
    const Glyph* glyph = font.glyph(c);
    return glyph == nullptr && c == kNoBreakSpace ? font.glyph(U' ') : glyph;
}

// Punctuation that closes what comes before it, in Latin and in Chinese and Japanese: a line
// never starts with it.
bool isClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing = U",.;:!?)]}%»、。，．：；！？）］｝」』】〕〉》〗〙〛｠";
    return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace

Label::Label(TextHAlignment horizontal, TextVAlignment vertical) : m_hAlignment(horizontal), m_vAlignment(vertical) {}

Label* Label::create() {
    auto* label = new Label();
    return finishCreate(label, label->init());
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment,
                               float maxLineWidth, const Vec2& imageOffset) {
    auto* label = new Label(alignment, TextVAlignment::Top);
    if (!label->init() || !label->setBMFontFilePath(fntFile, imageOffset)) {
        // The label is not autoreleased yet, so it has to be released by hand on failure.
        label->release();
        return nullptr;
    }
    // Stored directly, so that setString() does the layout with the width already in place. A
    // value of 0 or less leaves wrapping off, since layout() tests for more than 0.
    label->m_maxLineWidth = maxLineWidth;
    label->setString(text);
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Makes the vertex colours come out multiplied by the opacity, as the premultiplied blend in
    // draw() needs.
    Node::setOpacityModifyRGB(true);
    return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset) {
    FontAtlas* atlas = FontAtlasCache::getInstance().getFontAtlas(fntFile);
    if (!atlas) {
        log("Label: cannot use the font " + fntFile);
        return false;
    }
    m_atlas = atlas;
    m_fontFile = fntFile;
    m_imageOffset = imageOffset;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    m_text = text;
    layout();
}

void Label::setAlignment(TextHAlignment alignment) {
    setAlignment(alignment, m_vAlignment);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    m_hAlignment = horizontal;
    m_vAlignment = vertical;
    layout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = std::max(0.0f, width);
    layout();
}

void Label::setLineHeight(float height) {
    m_lineHeight = std::max(0.0f, height);
    layout();
}

// An explicit height wins over the font's; with neither, the result is 0.
float Label::getLineHeight() const {
    if (m_lineHeight > 0 || !m_atlas) {
        return m_lineHeight;
    }
    return static_cast<float>(m_atlas->getConfig().lineHeight());
}

void Label::updateContent() {
    layout();
}

// Works in three passes: one letter entry per UTF-16 unit, then the line ranges, then the quads.
// The lines must all be known before the quads are placed, because alignment needs the widest line
// and the vertical positions need the number of lines.
void Label::layout() {
    m_letters.clear();
    m_lineCount = 0;
    const auto codePoints = utf8ToUtf32(m_text);
    // Without a font, or with empty or invalid text, the label ends up with no letters, no lines
    // and no size.
    if (!m_atlas || !codePoints || codePoints->empty()) {
        if (!codePoints) {
            log("Label: the text is not valid UTF-8");
        }
        setContentSize(Size());
        return;
    }
    const std::u32string& text = *codePoints;
    const BitmapFontConfig& font = m_atlas->getConfig();
    const std::size_t count = text.size();

    // Maps a code point's index to its entry in m_letters. The two part after a letter beyond
    // U+FFFF: "a", U+1F600, "b" give 0, 1, 3.
    std::vector<std::size_t> letterOf(count);
    // A set, so a missing letter is logged once per layout however often it occurs.
    std::set<char32_t> missing;
    for (std::size_t i = 0; i < count; ++i) {
        letterOf[i] = m_letters.size();
        m_letters.push_back(Letter{text[i], false, true, Vec2(), Quad()});
        if (text[i] > 0xFFFF) {
            // Fills the second UTF-16 unit, so later indices still match the text's code units.
            m_letters.push_back(Letter());
        }
        if (text[i] != U'\n' && !glyphOf(font, text[i])) {
            missing.insert(text[i]);
        }
    }
    for (const char32_t c : missing) {
        log("Label: the font " + m_fontFile + " has no letter " + codePointName(c));
    }

    auto kerning = [&](std::size_t i, std::size_t lineBegin) {
        // The first letter of a line gets no kerning, as the one before it stands on another line.
        return i > lineBegin ? static_cast<float>(font.kerning(text[i - 1], text[i])) : 0.0f;
    };
    auto advance = [&](std::size_t i, std::size_t lineBegin) {
        const Glyph* glyph = glyphOf(font, text[i]);
        return glyph ? static_cast<float>(glyph->xAdvance) + kerning(i, lineBegin) : 0.0f;
    };
    // The width up to the last letter that is not a blank.
    auto measure = [&](std::size_t begin, std::size_t end) {
        float pen = 0;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            pen += advance(i, begin);
            // Only the plain blank is left out; a no-break space counts towards the width. With
            // advances of 10, "ab" followed by a blank measures 20.
            if (text[i] != U' ') {
                width = pen;
            }
        }
        return width;
    };

    std::vector<Line> lines;
    std::size_t begin = 0;
    // Each round finds one line and the start of the next. With advances of 10 and a maximum of
    // 40, "aa bb" overflows at its last letter and goes back to the blank at 2: the lines are 0 to
    // 2 and 3 to 5.
    for (;;) {
        std::size_t end = count;
        std::size_t next = count;
        std::size_t lastBlank = kNone;
        float pen = 0;
        for (std::size_t j = begin; j < count; ++j) {
            if (text[j] == U'\n') {
                end = j;
                next = j + 1;
                break;
            }
            const float step = advance(j, begin);
            // A blank never causes a break, so blanks may hang over the edge. The test j > begin
            // lets a first letter wider than the maximum stay, which keeps the loop advancing.
            if (m_maxLineWidth > 0 && j > begin && text[j] != U' ' && pen + step > m_maxLineWidth) {
                // A blank that opens the line is not used, since breaking there would leave the
                // line empty. The blank broken at belongs to neither line.
                if (lastBlank != kNone && lastBlank > begin) {
                    end = lastBlank;
                    next = lastBlank + 1;
                } else {
                    // Between letters: closing punctuation goes down with the letter before it
                    // (and with the blank before it, if any).
                    std::size_t cut = j;
                    // With room for three letters, "abc." overflows at the full stop and is cut
                    // before "c", giving "ab" and "c.". Stopping at begin + 1 leaves at least one
                    // letter on the line.
                    while (cut > begin + 1 && (isClosingPunctuation(text[cut]) || text[cut] == U' ')) {
                        --cut;
                    }
                    end = cut;
                    next = cut;
                }
                break;
            }
            // A blank before closing punctuation (French puts one before ":") is no place to break.
            if (text[j] == U' ' && !(j + 1 < count && isClosingPunctuation(text[j + 1]))) {
                lastBlank = j;
            }
            pen += step;
        }
        lines.push_back(Line{begin, end, measure(begin, end)});
        // Reached only when the text ran out without a break, so this was the last line.
        if (end == count) {
            break;
        }
        if (next == count) {
            // The text ends with a line break: one more, empty line.
            lines.push_back(Line{count, count, 0});
            break;
        }
        begin = next;
    }

    const float lineHeight = getLineHeight();
    float contentWidth = 0;
    for (const Line& line : lines) {
        contentWidth = std::max(contentWidth, line.width);
    }
    const float contentHeight = lineHeight * static_cast<float>(lines.size());
    Texture2D* texture = m_atlas->getTexture();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        // y grows upwards, so the first line has the highest top: three lines of 20 have tops at
        // 60, 40 and 20.
        const float top = contentHeight - lineHeight * static_cast<float>(row);
        float x = 0;
        if (m_hAlignment == TextHAlignment::Center) {
            x = (contentWidth - line.width) / 2;
        } else if (m_hAlignment == TextHAlignment::Right) {
            x = contentWidth - line.width;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* glyph = glyphOf(font, text[i]);
            if (!glyph) {
                continue;
            }
            // Kerning comes before the quad and the advance after it, adding up to the same steps
            // as in measure(), so the placed letters agree with the measured widths.
            x += kerning(i, line.begin);
            // A glyph without area, such as a blank, gets no quad but still moves the pen.
            if (glyph->width > 0 && glyph->height > 0) {
                Letter& letter = m_letters[letterOf[i]];
                const float left = x + static_cast<float>(glyph->xOffset);
                // yOffset counts down from the line's top: a top of 60, an offset of 4 and a
                // height of 12 give edges at 56 and 44.
                const float upper = top - static_cast<float>(glyph->yOffset);
                const float lower = upper - static_cast<float>(glyph->height);
                const float right = left + static_cast<float>(glyph->width);
                const TextureRegion region(texture,
                                           Rect(static_cast<float>(glyph->x) + m_imageOffset.x,
                                                static_cast<float>(glyph->y) + m_imageOffset.y,
                                                static_cast<float>(glyph->width), static_cast<float>(glyph->height)),
                                           false);
                letter.hasQuad = true;
                letter.quad.bl.position = Vec2(left, lower);
                letter.quad.br.position = Vec2(right, lower);
                letter.quad.tl.position = Vec2(left, upper);
                letter.quad.tr.position = Vec2(right, upper);
                letter.quad.bl.texCoords = region.texCoords(0, 0);
                letter.quad.br.texCoords = region.texCoords(1, 0);
                letter.quad.tl.texCoords = region.texCoords(0, 1);
                letter.quad.tr.texCoords = region.texCoords(1, 1);
            }
            x += static_cast<float>(glyph->xAdvance);
        }
    }
    m_lineCount = lines.size();
    setContentSize(Size(contentWidth, contentHeight));
    // The quads are new, so they need their colour again.
    updateColor();
}

void Label::updateColor() {
    const Color4B color = vertexColorOf(*this);
    // Overwrites whatever setLetterColor() or a caller wrote into the quads.
    for (Letter& letter : m_letters) {
        letter.quad.bl.color = letter.quad.br.color = letter.quad.tl.color = letter.quad.tr.color = color;
    }
}

Quad* Label::getLetterQuad(std::size_t index) {
    // The pointer leads into m_letters, so it must not be kept across a layout.
    return index < m_letters.size() && m_letters[index].hasQuad ? &m_letters[index].quad : nullptr;
}

const Quad* Label::getLetterQuad(std::size_t index) const {
    return index < m_letters.size() && m_letters[index].hasQuad ? &m_letters[index].quad : nullptr;
}

void Label::setLetterColor(std::size_t index, const Color4B& color) {
    if (Quad* quad = getLetterQuad(index)) {
        quad->bl.color = quad->br.color = quad->tl.color = quad->tr.color = color;
    }
}

void Label::setLetterVisible(std::size_t index, bool visible) {
    if (index < m_letters.size()) {
        m_letters[index].visible = visible;
    }
}

bool Label::isLetterVisible(std::size_t index) const {
    return index < m_letters.size() && m_letters[index].visible;
}

void Label::setLetterOffset(std::size_t index, const Vec2& offset) {
    if (index < m_letters.size()) {
        m_letters[index].offset = offset;
    }
}

Rect Label::getLetterRect(std::size_t index) const {
    const Quad* quad = getLetterQuad(index);
    if (!quad) {
        return Rect();
    }
    const Vec2 origin = quad->bl.position + m_letters[index].offset;
    return Rect(origin, Size(quad->tr.position - quad->bl.position));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    m_drawQuads.clear();
    for (const Letter& letter : m_letters) {
        if (!letter.hasQuad || !letter.visible) {
            continue;
        }
        // Works on a copy; adding the offset to the stored quad would move the letter further with
        // each draw.
        Quad quad = letter.quad;
        for (Vertex* vertex : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
            vertex->position += letter.offset;
        }
        m_drawQuads.push_back(quad);
    }
    // Also covers a label without a font, which has no letters, so m_atlas is not null below.
    if (m_drawQuads.empty()) {
        return;
    }
    QuadsCommand command;
    command.texture = m_atlas->getTexture();
    command.quads = m_drawQuads.data();
    command.quadCount = m_drawQuads.size();
    command.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    command.transform = transform;
    renderer.drawQuads(command);
}

}  // namespace engine

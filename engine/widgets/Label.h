#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/resources/FontAtlas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextAlignment.h"

namespace engine {

// Text in a bitmap font. The text is UTF-8; "\n" starts a new line. With a maximum line width
// the text wraps at the last blank that fits, or between letters when a word alone is too
// wide; a line never starts with closing punctuation (Latin, Chinese or Japanese), and a
// no-break space (drawn as a blank when the font has none) joins its words. Lines are laid out
// from the top, each aligned within the widest line; the content size is the widest line by the
// number of lines times the line height. A change of text, font, alignment or widths lays the
// letters out again at once.
//
// Letters are counted in UTF-16 code units of the text; a letter beyond U+FFFF takes two
// indices, the second without a quad. Blanks, line breaks and letters missing from the font
// have no quad either. Per-letter colours, visibility and offsets last until the next layout.
class Label : public Node {
public:
    // Autoreleased; null when the font cannot be loaded.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::Left, float maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2());
    // Without a font; shows nothing until one is set.
    static Label* create();

    // imageOffset shifts where the glyphs are read from in the page texture. False (after a
    // log line) when the font cannot be loaded; the label keeps its earlier font then.
    bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2());
    const std::string& getBMFontFilePath() const { return m_fontFile; }
    FontAtlas* getFontAtlas() const { return m_atlas.get(); }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    // Keeps the vertical alignment.
    void setAlignment(TextHAlignment alignment);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    // 0 turns wrapping off.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    // 0 uses the font's line height.
    void setLineHeight(float height);
    float getLineHeight() const;

    // Layout happens as things change; this only makes that explicit for callers that read
    // the content size.
    void updateContent();
    std::size_t getLineCount() const { return m_lineCount; }

    std::size_t getLetterCount() const { return m_letters.size(); }
    // Null for an index without a quad or past the end. The corners' colours may be written;
    // they are drawn as they are until the next updateColor.
    Quad* getLetterQuad(std::size_t index);
    const Quad* getLetterQuad(std::size_t index) const;
    void setLetterColor(std::size_t index, const Color4B& color);
    void setLetterVisible(std::size_t index, bool visible);
    bool isLetterVisible(std::size_t index) const;
    // Moves a letter from its laid-out place.
    void setLetterOffset(std::size_t index, const Vec2& offset);
    // The letter's quad in node space, offset included; empty without a quad.
    Rect getLetterRect(std::size_t index) const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    explicit Label(TextHAlignment horizontal = TextHAlignment::Left, TextVAlignment vertical = TextVAlignment::Top);
    bool init() override;

    // Gives every letter the displayed colour and opacity (multiplied by the opacity while
    // opacity modifies RGB); runs after every layout and colour change.
    void updateColor() override;

private:
    struct Letter {
        char32_t codePoint = 0;
        bool hasQuad = false;
        bool visible = true;
        Vec2 offset;
        Quad quad;
    };

    void layout();

    RefPtr<FontAtlas> m_atlas;
    std::string m_fontFile;
    Vec2 m_imageOffset;
    std::string m_text;
    TextHAlignment m_hAlignment;
    TextVAlignment m_vAlignment;
    float m_maxLineWidth = 0;
    float m_lineHeight = 0;
    std::size_t m_lineCount = 0;
    std::vector<Letter> m_letters;
    std::vector<Quad> m_drawQuads;
};

}  // namespace engine

#include "tests/game/app/LabelTextCheck.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/Rect.h"
#include "engine/platform/Utf.h"
#include "engine/resources/BitmapFontConfig.h"
#include "engine/resources/FontAtlas.h"
#include "engine/widgets/Label.h"
#include "tests/game/app/GlyphInk.h"

namespace {

// One character of the text as laid out: its ink (empty for a blank) and its line.
struct Placed {
    char32_t c = 0;
    engine::Rect ink;
    // The top of its line: the top of its glyph box and the font's room above the glyph.
    float lineTop = 0;
    int line = 0;
    // A wrap (not a line break of the text) put it first on its line.
    bool startsWrappedLine = false;
};

bool IsBlank(char32_t c) { return c == U' ' || c == 0xA0; }

// Hangul, kana, ideographs and full-width forms each take a whole square, whatever their mark's
// width: the room around a narrow one is no gap.
bool IsSquareLetter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

std::string Quoted(char32_t c) {
    const std::optional<std::string> text = engine::utf32ToUtf8(std::u32string(1, c));
    std::string quoted = "\"";
    quoted += text.value_or("?");
    quoted += '"';
    return quoted;
}

}  // namespace

bool LabelTextCheck::IsIcon(char32_t c) { return (c >= 0x80 && c <= 0x9F) || (c >= 0x20C0 && c <= 0x20DF); }

bool LabelTextCheck::IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view CLOSING = U",.;:!?)]}%»、。，．：；！？）］｝」』】〕〉》〗〙〛｠";
    return CLOSING.find(c) != std::u32string_view::npos;
}

std::vector<std::string> LabelTextCheck::Check(const engine::Label& label) {
    std::vector<std::string> faults;
    const std::optional<std::u32string> text = engine::utf8ToUtf32(label.getString());
    const engine::FontAtlas* atlas = label.getFontAtlas();
    if (!text || atlas == nullptr) {
        return faults;
    }
    const float blank = atlas->getAdvance(U' ').value_or(0);

    // Lines from the glyph boxes: letters of one line share the top of the line, wherever
    // their marks sit (accents, superscripts, icons); a lower top starts a new line.
    std::vector<Placed> placed;
    std::size_t index = 0;
    int line = 0;
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::size_t previousInked = NONE;
    for (const char32_t c : *text) {
        Placed p;
        p.c = c;
        if (c == U'\n') {
            ++line;
            previousInked = NONE;
        } else if (const engine::Glyph* glyph = atlas->getConfig().glyph(c)) {
            p.ink = m_ink.LetterInk(label, index);
            p.lineTop = label.getLetterRect(index).getMaxY() + static_cast<float>(glyph->yOffset);
        }
        const bool inked = p.ink.size.width > 0;
        if (inked && previousInked != NONE && p.lineTop < placed[previousInked].lineTop - 1) {
            ++line;
            p.startsWrappedLine = true;
        }
        p.line = line;
        if (inked) {
            previousInked = placed.size();
        }
        placed.push_back(p);
        index += c > 0xFFFF ? 2 : 1;
    }

    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        if (p.startsWrappedLine && IsClosingPunctuation(p.c)) {
            std::ostringstream fault;
            fault << "line " << p.line + 1 << " starts with " << Quoted(p.c);
            faults.push_back(fault.str());
        }
        // An icon that closes a phrase ("one asteroid <icon>.") belongs to the word before it.
        const bool closesPhrase = i + 1 < placed.size() && IsClosingPunctuation(placed[i + 1].c);
        if (p.startsWrappedLine && IsIcon(p.c) && closesPhrase && i >= 2 && IsBlank(placed[i - 1].c) &&
            !IsBlank(placed[i - 2].c)) {
            std::ostringstream fault;
            fault << "the icon " << Quoted(p.c) << " starts line " << p.line + 1 << ", away from the word before it";
            faults.push_back(fault.str());
        }
    }
    // Gaps between neighbouring inks on a line, against the blanks of the text between them.
    std::optional<std::size_t> last;
    int blanks = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        if (IsBlank(p.c)) {
            ++blanks;
            continue;
        }
        if (p.ink.size.width <= 0) {
            last.reset();
            blanks = 0;
            continue;
        }
        if (last && placed[*last].line == p.line && !IsSquareLetter(placed[*last].c) && !IsSquareLetter(p.c)) {
            const Placed& before = placed[*last];
            const float gap = p.ink.getMinX() - before.ink.getMaxX();
            if (gap > (static_cast<float>(blanks) + DRIFT_IN_BLANKS) * blank) {
                std::ostringstream fault;
                fault << "a gap of " << static_cast<int>(gap / blank * 100) << " % of a blank between " << Quoted(before.c)
                      << " and " << Quoted(p.c) << " (" << blanks << " blank" << (blanks == 1 ? "" : "s")
                      << " in the text)";
                faults.push_back(fault.str());
            }
        }
        last = i;
        blanks = 0;
    }
    return faults;
}

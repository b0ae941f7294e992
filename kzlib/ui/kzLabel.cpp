/*
 * Shows a bitmap-font text whose colour changes at tagged places. setString keeps the tagged text,
 * has ConvertColors strip the tags and note in letterColors where each colour starts, passes the
 * plain text to the base label and then tints the letters through updateColor. The map's keys are
 * UTF-16 positions in the stripped text, and updateColor looks them up by letter index. A change
 * of the label's colour runs the whole conversion again, because the entries made for closing tags
 * hold a copy of that colour.
 */
#include "kzlib/ui/kzLabel.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Utf.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"

namespace {

// Counted in UTF-16 units. The short tag has six digits, 8 + 6 + 1 = 15, and the long one eight, 8
// + 8 + 1 = 17, the last unit being the closing bracket.
constexpr size_t OPEN_TAG_LENGTH = 8;
constexpr size_t SHORT_TAG_LENGTH = 15;
constexpr size_t LONG_TAG_LENGTH = 17;
constexpr size_t CLOSE_TAG_LENGTH = 8;

const std::u16string OPEN_TAG_16 = u"<color=#";
const std::u16string CLOSE_TAG_16 = u"</color>";

// The tag's colour from its digits (after "<color=#"); six digits give alpha 0.
engine::Color4B TagColor(const std::u16string& text, size_t digits, bool withAlpha) {
    const char16_t* p = text.data() + digits;
    const auto byte = [p](int i) { return static_cast<std::uint8_t>(kzGenerics::Hex2CharsToChar(p + 2 * i)); };
    // The caller must have checked that the tag fits in the text. The fourth pair is read only for
    // the long form, as in the short one it would lie beyond the digits.
    return engine::Color4B(byte(0), byte(1), byte(2), withAlpha ? byte(3) : 0);
}

std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t opacity) {
    // The product is computed as an int, so 200 * 128 / 255 gives 100 without overflowing a byte.
    return static_cast<std::uint8_t>(channel * opacity / 255);
}

}  // namespace

kzLabel::kzLabel(engine::TextHAlignment h, engine::TextVAlignment v) : engine::Label(h, v) {}

std::string kzLabel::_MainFont() {
    const kzLoc* loc = kzLoc::Get();
    return loc != nullptr && !loc->GetFonts().empty() ? loc->GetFonts().front() : std::string();
}

kzLabel* kzLabel::create(const std::string& text, engine::TextHAlignment h, int maxLineWidth,
                         const engine::Vec2& imageOffset) {
    return createWithBMFont(_MainFont(), text, h, maxLineWidth, imageOffset);
}

kzLabel* kzLabel::createWithBMFont(const std::string& font, const std::string& text, engine::TextHAlignment h,
                                   int maxLineWidth, const engine::Vec2& imageOffset) {
    auto* label = new kzLabel(h, engine::TextVAlignment::Top);
    if (!label->init() || !label->setBMFontFilePath(font, imageOffset)) {
        // The label is not autoreleased yet, so the failure path has to give up the reference
        // itself.
        label->release();
        return nullptr;
    }
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setString(text);
    label->autorelease();
    return label;
}

void kzLabel::setString(const std::string& text) {
    taggedText = text;
    const std::string shown = ConvertColors(text, letterColors, getColor());
    engine::Label::setString(shown);
    // The shown text may be unchanged while its colours changed.
    updateColor();
}

void kzLabel::setColor(const engine::Color3B& color) {
    // The base colour must be stored first, since setString reads it back for the closing entries.
    engine::Label::setColor(color);
    setString(taggedText);
}

std::string kzLabel::ConvertColors(const std::string& text, LetterColors& letterColors,
                                   const engine::Color3B& labelColor) {
    letterColors.clear();
    std::optional<std::u16string> converted = engine::utf8ToUtf16(text);
    if (!converted) {
        kzLogError("couldn't convert to utf16?");
        return text;
    }
    std::u16string work = std::move(*converted);
    for (;;) {
        const size_t n = work.find(OPEN_TAG_16);
        if (n == std::u16string::npos) {
            break;
        }
        // The short form is recognised by a bracket at its last place, index 16 for a tag at 2;
        // anything else is taken as the long form.
        const bool shortTag = n + SHORT_TAG_LENGTH <= work.size() && work[n + SHORT_TAG_LENGTH - 1] == u'>';
        const size_t length = shortTag ? SHORT_TAG_LENGTH : LONG_TAG_LENGTH;
        if (n + length > work.size()) {
            kzLogError("<color> tag cut short in %s", text.c_str());
            break;
        }
        // In "a<color=#FF0000>b</color>c" the tag is at 1, so key 1 gets red; once it is erased
        // the closing tag is at 2, so key 2 gets the label's colour, and "abc" remains. Assigning
        // matters when a tag opens right where another closed: both share a key and the later
        // colour must win.
        letterColors[static_cast<std::uint32_t>(n)] = TagColor(work, n + OPEN_TAG_LENGTH, !shortTag);
        work.erase(n, length);
        const size_t m = work.find(CLOSE_TAG_16);
        if (m == std::u16string::npos) {
            kzLogError("mismatch <color></color> in %s", text.c_str());
            // The opening tag is already erased and its entry kept, so the colour runs on to the
            // end of the text.
            break;
        }
        letterColors[static_cast<std::uint32_t>(m)] = engine::Color4B(labelColor.r, labelColor.g, labelColor.b, 0);
        work.erase(m, CLOSE_TAG_LENGTH);
    }
    if (work.find(CLOSE_TAG_16) != std::u16string::npos) {
        kzLogError("<color></color> mismatch in %s", text.c_str());
    }
    std::optional<std::string> back = engine::utf16ToUtf8(work);
    if (!back) {
        kzLogError("couldn't convert back to utf8?");
        return text;
    }
    return *back;
}

void kzLabel::updateColor() {
    if (getLetterCount() == 0) {
        return;
    }
    const std::uint8_t opacity = getDisplayedOpacity();
    const bool premultiply = isOpacityModifyRGB();
    const auto shade = [premultiply](const engine::Color3B& rgb, std::uint8_t alpha) {
        if (!premultiply) {
            return engine::Color4B(rgb.r, rgb.g, rgb.b, alpha);
        }
        return engine::Color4B(Premultiplied(rgb.r, alpha), Premultiplied(rgb.g, alpha), Premultiplied(rgb.b, alpha),
                               alpha);
    };
    // Carried from letter to letter: an entry colours everything from its index up to the next
    // entry, and letters before the first entry take the label's own colour.
    engine::Color4B current = shade(getDisplayedColor(), opacity);
    for (size_t j = 0; j < getLetterCount(); ++j) {
        const auto entry = letterColors.find(static_cast<std::uint32_t>(j));
        if (entry != letterColors.end()) {
            const engine::Color4B& c = entry->second;
            // Alpha 0 means the label's displayed opacity, so short tags and closing entries
            // follow a fade, while a tag with its own alpha keeps it.
            current = shade(engine::Color3B(c.r, c.g, c.b), c.a != 0 ? c.a : opacity);
        }
        // A letter without a quad is passed over after the colour has advanced, so an entry at its
        // index still counts for the letters that follow.
        if (engine::Quad* quad = getLetterQuad(j)) {
            quad->bl.color = quad->br.color = quad->tl.color = quad->tr.color = current;
        }
    }
}

void kzLabel::ScaleToFit(float width, float minScale, float maxScale) {
    // The width is read straight after this, so pending changes to the text must be laid out
    // first.
    updateContent();
    const float contentWidth = getContentSize().width;
    if (contentWidth <= 0) {
        kzLogError("kzLabel: can't fit a label of no width");
        return;
    }
    if (minScale != -1 && maxScale != -1) {
        kzLogError("too much constraint, what's the point in calling this funciton?");
    }
    float scale = width / contentWidth;
    // A limit of -1 means none, and a given maximum is the only limit applied. To fit 400 into 100
    // the scale is 0.25; a minimum of 0.5 alone raises it to 0.5, so the label stays wider than
    // asked.
    if (maxScale != -1) {
        scale = std::min(scale, maxScale);
    } else if (minScale != -1) {
        scale = std::max(scale, minScale);
    }
    setScale(scale);
}

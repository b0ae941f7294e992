/*
 * Converts strictly between encodings, with UTF-32 as the meeting point. The decoders check their
 * input and build code points; the encoders check code points and split them into units. UTF-8 and
 * UTF-16 reach each other by one step of each, so the rules for either encoding live in one place.
 */
#include "engine/platform/Utf.h"

namespace engine {
namespace {

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool isValidCodePoint(char32_t c) {
    return c <= 0x10FFFF && !isSurrogate(c);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Expects a code point already checked by isValidCodePoint. U+20AC takes the three-byte branch and
// gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // U+1F600 leaves v = 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
        const char32_t v = c - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
}

}  // namespace

std::optional<std::u32string> utf8ToUtf32(std::string_view text) {
    std::u32string out;
    // Enough for the worst case, as a code point takes at least one byte.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        // Lowest code point that needs this length; a smaller result is overlong, as when C0 80
        // decodes to 0.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            smallest = 0x10000;
        } else {
            // A continuation byte with no lead before it, or a byte from F8 to FF.
            return std::nullopt;
        }
        // i is below the size here, so the subtraction cannot wrap.
        if (text.size() - i < length) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(byte)) {
                return std::nullopt;
            }
            c = (c << 6) | (byte & 0x3F);
        }
        // Also stops surrogates and values past the range: F4 90 80 80 would be 0x110000.
        if (c < smallest || !isValidCodePoint(c)) {
            return std::nullopt;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::optional<std::string> utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (!isValidCodePoint(c)) {
            return std::nullopt;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::optional<std::u32string> utf16ToUtf32(std::u16string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                return std::nullopt;
            }
            // Reverses appendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low surrogate met here has no high one before it, since a proper pair is consumed
            // whole above.
            return std::nullopt;
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

std::optional<std::u16string> utf32ToUtf16(std::u32string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (!isValidCodePoint(c)) {
            return std::nullopt;
        }
        appendUtf16(out, c);
    }
    return out;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    const auto wide = utf8ToUtf32(text);
    // Only the first step can fail, as its results are valid code points.
    return wide ? utf32ToUtf16(*wide) : std::nullopt;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text) {
    const auto wide = utf16ToUtf32(text);
    return wide ? utf32ToUtf8(*wide) : std::nullopt;
}

}  // namespace engine

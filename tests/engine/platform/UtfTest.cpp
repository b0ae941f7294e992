/*
 * Checks the conversions between UTF-8, UTF-16 and UTF-32 in all six directions, and that
 * malformed input gives no result instead of a repaired one.
 */
#include "engine/platform/Utf.h"

#include <gtest/gtest.h>

namespace {

TEST(UtfTest, RoundTripsAcrossAllEncodingLengths) {
    // 1, 2, 3 and 4 UTF-8 bytes; the last needs a UTF-16 surrogate pair.
    const std::string utf8 = "a\xC3\xA9\xE2\x83\x85\xF0\x9F\x98\x80";
    const std::u16string utf16 = u"a\u00E9\u20C5\U0001F600";
    const std::u32string utf32 = U"a\u00E9\u20C5\U0001F600";

    EXPECT_EQ(engine::utf8ToUtf16(utf8), utf16);
    EXPECT_EQ(engine::utf8ToUtf32(utf8), utf32);
    EXPECT_EQ(engine::utf16ToUtf8(utf16), utf8);
    EXPECT_EQ(engine::utf32ToUtf8(utf32), utf8);
    EXPECT_EQ(engine::utf16ToUtf32(utf16), utf32);
    EXPECT_EQ(engine::utf32ToUtf16(utf32), utf16);
    // Four characters make five units, since the last one takes a surrogate pair. The same text is
    // 1 + 2 + 3 + 4 = 10 bytes in UTF-8.
    EXPECT_EQ(utf16.size(), 5u);
    EXPECT_EQ(engine::utf8ToUtf16(""), std::u16string());
}

TEST(UtfTest, RejectsInvalidUtf8) {
    // Decoding by bit pattern alone would accept several of these: C0 AF yields 0x2F, ED A0 80
    // yields 0xD800 and F4 90 80 80 yields 0x110000. The last case starts with valid text, so one
    // bad sequence spoils the whole string.
    const char* const cases[] = {
        "\x80",              // lone continuation byte
        "\xC3",              // cut short
        "\xE2\x83",          // cut short
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // encoded surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xFF",
        "ab\xC3(",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(engine::utf8ToUtf16(text)) << testing::PrintToString(text);
        EXPECT_FALSE(engine::utf8ToUtf32(text)) << testing::PrintToString(text);
    }
}

TEST(UtfTest, RejectsUnpairedSurrogatesAndInvalidCodePoints) {
    // A high surrogate at the end, a low one with nothing before it, and a high one followed by an
    // ordinary letter.
    const std::u16string units[] = {std::u16string(1, char16_t(0xD800)), std::u16string(1, char16_t(0xDC00)),
                                    std::u16string{char16_t(0xD800), u'a'}};
    for (const auto& text : units) {
        EXPECT_FALSE(engine::utf16ToUtf8(text));
        EXPECT_FALSE(engine::utf16ToUtf32(text));
    }
    // 0xD800 is the first surrogate and 0x110000 the first value past the Unicode range.
    for (const char32_t c : {char32_t(0xD800), char32_t(0x110000)}) {
        EXPECT_FALSE(engine::utf32ToUtf8(std::u32string(1, c)));
        EXPECT_FALSE(engine::utf32ToUtf16(std::u32string(1, c)));
    }
}

}  // namespace

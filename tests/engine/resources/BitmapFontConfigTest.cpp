/*
 * Feeds font descriptions as text to BitmapFontConfig::parse and checks both outcomes. One
 * complete font yields metrics, glyphs and kernings that are looked up by code point. A table of
 * broken texts yields no font and a log line that names the file.
 */
#include "engine/resources/BitmapFontConfig.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::BitmapFontConfig;

// Lines end in CRLF here, while the broken texts below use a bare newline. The quoted face holds a
// space, so values can't be split at blanks alone. The last glyph touches the far corner of the
// page, 100 + 28 = 128 and 40 + 24 = 64, which still counts as inside.
const char* const kFont =
    "info face=\"Test Sans\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=36 base=28 scaleW=128 scaleH=64 pages=1 packed=0\r\n"
    "page id=0 file=\"test_0.png\"\r\n"
    "chars count=3\r\n"
    "char id=32    x=0   y=0  width=0  height=0  xoffset=0 yoffset=0  xadvance=9  page=0 chnl=15\r\n"
    "char id=65    x=10  y=2  width=20 height=24 xoffset=1 yoffset=4  xadvance=22 page=0 chnl=15\r\n"
    "char id=8389  x=100 y=40 width=28 height=24 xoffset=-2 yoffset=3 xadvance=30 page=0 chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=8389 amount=-3\r\n";

TEST(BitmapFontConfigTest, ReadsMetricsGlyphsAndKernings) {
    const auto font = BitmapFontConfig::parse(kFont, "fonts/test.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Test Sans");
    EXPECT_EQ(font->fontSize(), 32);
    EXPECT_EQ(font->lineHeight(), 36);
    EXPECT_EQ(font->base(), 28);
    EXPECT_EQ(font->pageWidth(), 128);
    EXPECT_EQ(font->pageHeight(), 64);
    // The page name is joined to the folder of the path given to parse; with no folder in that
    // path, as at the end of this test, it stays bare.
    EXPECT_EQ(font->pageFile(), "fonts/test_0.png");
    EXPECT_EQ(font->glyphCount(), 3u);
    // U+20C5 is 8389 in decimal, the id of the last char line.
    const auto* icon = font->glyph(U'\u20C5');
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->x, 100);
    EXPECT_EQ(icon->y, 40);
    EXPECT_EQ(icon->width, 28);
    EXPECT_EQ(icon->height, 24);
    EXPECT_EQ(icon->xOffset, -2);
    EXPECT_EQ(icon->yOffset, 3);
    EXPECT_EQ(icon->xAdvance, 30);
    EXPECT_EQ(font->glyph(U' ')->xAdvance, 9);
    EXPECT_EQ(font->glyph(U'B'), nullptr);
    // Kerning depends on the order of the pair: 65 then 8389 has an entry, the reverse has none
    // and gives 0.
    EXPECT_EQ(font->kerning(U'A', U'\u20C5'), -3);
    EXPECT_EQ(font->kerning(U'\u20C5', U'A'), 0);

    EXPECT_EQ(BitmapFontConfig::parse(kFont, "test.fnt")->pageFile(), "test_0.png");
}

TEST(BitmapFontConfigTest, RefusesMalformedFonts) {
    const std::string common = "common lineHeight=36 base=28 scaleW=128 scaleH=64 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // For the glyph outside the page, 120 + 10 = 130 passes the width of 128. 1114112 is 0x110000,
    // one past the last Unicode code point.
    const Case cases[] = {
        {"empty", "", "no common or page"},
        {"no page", common, "no common or page"},
        {"two pages", "common lineHeight=36 base=28 scaleW=128 scaleH=64 pages=2\n" + page, "single-page"},
        {"second page line", common + page + "page id=1 file=\"q.png\"\n", "one page"},
        {"unquoted end", common + "page id=0 file=\"p.png\n", "malformed"},
        {"no equals", common + page + "char id\n", "malformed"},
        {"bad number", common + page + "char id=6x5 x=0 y=0 width=1 height=1 xadvance=1\n", "bad id"},
        {"missing advance", common + page + "char id=65 x=0 y=0 width=1 height=1\n", "missing xadvance"},
        {"glyph outside page", common + page + "char id=65 x=120 y=0 width=10 height=1 xadvance=1\n", "bad width"},
        {"code point too large", common + page + "char id=1114112 x=0 y=0 width=1 height=1 xadvance=1\n", "bad id"},
        {"other page", common + page + "char id=65 x=0 y=0 width=1 height=1 xadvance=1 page=1\n", "bad page"},
        {"zero page width", "common lineHeight=36 scaleW=0 scaleH=64\n" + page, "bad scaleW"},
        {"char first", page + "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n" + common, "before the common"},
        {"unknown line", common + page + "glyph id=1\n", "unknown line"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(BitmapFontConfig::parse(c.text, "fonts/bad.fnt")) << c.what;
        // Both fragments are required, so a refusal for another reason does not pass for the
        // expected one.
        EXPECT_TRUE(log.contains(c.logged) && log.contains("fonts/bad.fnt")) << c.what << ": " << testing::PrintToString(log.lines());
    }
}

}  // namespace

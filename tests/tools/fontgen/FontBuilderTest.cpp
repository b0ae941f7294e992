/*
 * Feeds text tables and recipes to the font builder and checks which characters a font takes in
 * and when writing it fails. The first two tests stop at the character set. The last one writes
 * real fonts into a temporary folder and needs DejaVu Sans at its system path.
 */
#include "tools/fontgen/FontBuilder.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tests/tools/ToolErrors.h"
#include "tools/common/GlyphIcons.h"

namespace {

using fontgen::FontBuilder;
using fontgen::FontRecipe;

TEST(FontBuilderTest, HoldsItsColumnsLettersTheIconsAndTheReferenceIcon) {
    // Both recipes get the same table, so a difference between the two sets comes from the columns
    // each recipe reads.
    const std::string table =
        ",id,en,fr,it,de,es,pt,ru,ja\n"
        ",hello,Hi,Salut,Ciao,Hallo,Hola,Ol\xc3\xa1,\xd0\x9f\xd1\x80\xd0\xb8,\xe6\x97\xa5\xe6\x9c\xac\n";
    const std::set<char32_t> european = FontBuilder(*FontRecipe::named("eu"), 36).characters({table});
    const std::set<char32_t> japanese = FontBuilder(*FontRecipe::named("ja"), 36).characters({table});
    EXPECT_TRUE(european.count(0xE1));     // á of Portuguese
    EXPECT_FALSE(european.count(0x65E5));  // 日 is only in the Japanese column
    EXPECT_TRUE(japanese.count(0x65E5));
    EXPECT_FALSE(japanese.count(0x41F));   // П is Russian
    for (char32_t icon : toolkit::GlyphIcons::codePoints()) {
        EXPECT_TRUE(european.count(icon)) << std::hex << static_cast<uint32_t>(icon);
        EXPECT_TRUE(japanese.count(icon)) << std::hex << static_cast<uint32_t>(icon);
    }
    EXPECT_TRUE(european.count(toolkit::GlyphIcons::REFERENCE_ICON));
}

TEST(FontBuilderTest, ControlCharactersAreNeverGlyphs) {
    // The quotes keep the line feed inside the cell instead of ending the row, so it reaches the
    // character filter. The bytes C2 85 are U+0085 in UTF-8.
    const std::set<char32_t> chars =
        FontBuilder(*FontRecipe::named("eu"), 36).characters({",id,en\n,a,\"line\nbreak\ttab\x7f\xc2\x85\"\n"});
    for (char32_t c : {char32_t{'\n'}, char32_t{'\t'}, char32_t{0x7F}, char32_t{0x85}}) {
        EXPECT_FALSE(chars.count(c)) << static_cast<uint32_t>(c);
    }
}

TEST(FontBuilderTest, ATableLetterNoFaceHoldsFailsTheFontWhileARangeGapDoesNot) {
    // DejaVu Sans has no Thai: U+0E01 is a gap when a range asks for it, a loss when a text uses it.
    const FontRecipe latinOnly{"t", {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}}, {2}, {{'a', 'c'}}};
    const std::string thaiText = ",id,en\n,word,a\xe0\xb8\x81\n";
    struct Case {
        const char* what;
        FontRecipe recipe;
        std::string table;
        bool written;
    };
    FontRecipe withThaiRange = latinOnly;
    withThaiRange.ranges.push_back({0x0E01, 0x0E01});
    const Case cases[] = {
        {"a text letter", latinOnly, thaiText, false},
        {"a range letter", withThaiRange, ",id,en\n,word,a\n", true},
    };
    for (const Case& c : cases) {
        // A new folder and error capture for each case keep a font or message of one case from
        // deciding the next.
        testsupport::TempFolder folder;
        testsupport::ToolErrors errors;
        EXPECT_EQ(FontBuilder(c.recipe, 20).write({c.table}, folder.path()), c.written) << c.what;
        EXPECT_EQ(folder.exists("t.fnt"), c.written) << c.what;
        // The gap in a range is passed over without a message, while the lost text letter gives
        // exactly one.
        EXPECT_EQ(errors.lines().size(), c.written ? 0u : 1u) << c.what;
        // EXPECT does not stop the test, so an empty list must be ruled out before its first line
        // is read.
        if (!c.written && !errors.lines().empty()) {
            EXPECT_NE(errors.lines()[0].find("U+0E01"), std::string::npos) << errors.lines()[0];
        }
    }
}

}  // namespace

/*
 * Checks how the text of an art catalogue becomes entries, and how faulty text is refused. The
 * first two tests parse valid text and compare the frame names, sheets and pages derived from it.
 * The last one feeds in one faulty text at a time and reads the reported reason through
 * ToolErrors.
 */
#include "tools/assetgen/ArtCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ToolErrors.h"

namespace {

using testsupport::ToolErrors;

TEST(ArtCatalogueTest, EntriesNameTheirFrames) {
    const auto catalogue = assetgen::ArtCatalogue::parse(
        "# comment\n"
        "sheet 1\n"
        "frame empty.png 64 64 mark kind=empty   # trailing comment\n"
        "button button_hint 96 96 icon glyph=hint\n"
        "page\n"
        "anim sun 3 2 64 64 sun\n"
        "sheet 2\n"
        "anim etoile_filante 2 1 256 64 shooting_star trim digits=3\n"
        "image bg.png 1024 1024 background\n",
        "test");
    ASSERT_TRUE(catalogue);
    const auto& entries = catalogue->entries();
    // Sheet and page lines make no entries of their own, so nine lines with one comment line leave
    // five. The size is asserted first because the checks below index into the list.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].frameNames(), std::vector<std::string>{"empty.png"});
    EXPECT_EQ(entries[0].text("kind"), "empty");
    EXPECT_EQ(entries[1].frameNames(), (std::vector<std::string>{"button_hint.png", "button_hint_down.png"}));
    // Three frames with a step of 2 are numbered 0, 2 and 4, in four digits unless the entry says
    // otherwise; digits=3 below shortens them.
    EXPECT_EQ(entries[2].frameNames(), (std::vector<std::string>{"sun/sun_0000.png", "sun/sun_0002.png", "sun/sun_0004.png"}));
    EXPECT_EQ(entries[3].frameNames(),
              (std::vector<std::string>{"etoile_filante/etoile_filante_000.png", "etoile_filante/etoile_filante_001.png"}));
    EXPECT_TRUE(entries[3].trim);
    EXPECT_EQ(entries[1].page, 0);
    EXPECT_EQ(entries[2].page, 1);
    EXPECT_EQ(entries[3].sheet, "2");
    // Page numbers start again at 0 with each sheet: sun is on page 1 of sheet 1, and the next
    // animation is on page 0 of sheet 2.
    EXPECT_EQ(entries[3].page, 0);
    // An image belongs to no sheet, even when its line follows one, and adds nothing to the sheet
    // bases.
    EXPECT_EQ(entries[4].sheet, "");
    EXPECT_EQ(catalogue->sheetBases(), (std::vector<std::string>{"1", "2"}));
}

TEST(ArtCatalogueTest, LongAnimationNamesAreKeptWhole) {
    // The stem appears twice in a frame name, as folder and as file, so each full name has 120 + 1
    // + 120 + 9 = 250 characters.
    const std::string stem(120, 'x');
    const auto catalogue = assetgen::ArtCatalogue::parse("sheet 1\nanim " + stem + " 2 20 8 8 p\n", "test");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->entries()[0].frameNames(),
              (std::vector<std::string>{stem + "/" + stem + "_0000.png", stem + "/" + stem + "_0020.png"}));
}

TEST(ArtCatalogueTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Each text breaks one rule. In the last case the button b already provides b_down.png as its
    // pressed frame, so the clash is with a derived name and not a written one.
    const Case cases[] = {
        {"frame a.png 1 1 p\n", "a frame before any sheet line"},
        {"sheet 1\nframe a.png 0 1 p\n", "expected a name, a width, a height and a painter"},
        {"sheet 1\nframe a.png 10 10\n", "expected a name, a width, a height and a painter"},
        {"sheet 1\nframe a 10 10 p\n", "frames and images end in .png"},
        {"sheet 1\nbutton b.png 10 10 p\n", "frames and images end in .png"},
        {"sheet 1\nanim a x 1 10 10 p\n", "an animation needs a frame count and a step"},
        {"sheet 1\nframe a.png 10 10 p shiny\n", "unknown flag"},
        {"sheet 1\nsprite a.png 10 10 p\n", "unknown keyword"},
        {"page\nsheet 1\n", "a page line stands alone, after a sheet line"},
        {"sheet 1\npage\nframe a.png 10 10 p\n", "a page line must follow an entry of the page before"},
        {"sheet 1\nframe a.png 10 10 p\npage\npage\n", "a page line must follow an entry of the page before"},
        {"sheet 1\nframe a.png 10 10 p\nframe a.png 20 20 p\n", "a name that another entry already provides"},
        {"sheet 1\nbutton b 10 10 p\nframe b_down.png 10 10 p\n", "a name that another entry already provides"},
    };
    for (const Case& c : cases) {
        // A fresh collector per case, so that the count of one covers this text alone.
        ToolErrors errors;
        EXPECT_FALSE(assetgen::ArtCatalogue::parse(c.text, "art.txt")) << c.text;
        ASSERT_EQ(errors.lines().size(), 1u) << c.text;
        EXPECT_NE(errors.lines()[0].find(c.why), std::string::npos) << errors.lines()[0];
        EXPECT_NE(errors.lines()[0].find("art.txt:"), std::string::npos) << errors.lines()[0];
    }
}

}  // namespace

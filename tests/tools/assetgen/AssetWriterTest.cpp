/*
 * Checks which sheet files the writer leaves on disk for small catalogues. The fixture registers
 * one painter and names an output folder inside a temporary one. Each test parses a catalogue,
 * writes it with a texture limit of 64, and looks at the files or at the collected errors.
 */
#include "tools/assetgen/AssetWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/tools/ToolErrors.h"

namespace {

namespace fs = std::filesystem;

class AssetWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Covers the whole frame with opaque paint, so no frame is blank.
        registry.add("fill", [](const toolkit::Pen& pen, const assetgen::PaintJob& job) {
            cairo_rectangle(pen.cr(), 0, 0, job.width, job.height);
            pen.fill({1, 1, 1, 1});
            return true;
        });
    }
    bool exists(const std::string& name) const { return fs::exists(folder / name); }

    // Must be declared before folder, whose initializer uses its path.
    testsupport::TempFolder temp;
    // Not made yet: the writer makes it.
    fs::path folder = fs::path(temp.path()) / "sheets";
    assetgen::PainterRegistry registry;
};

TEST_F(AssetWriterTest, EveryPageBecomesItsOwnNumberedSheetAndOlderExtraSheetsGo) {
    const auto catalogue = assetgen::ArtCatalogue::parse(
        "sheet 1\nframe a.png 20 20 fill\npage\nframe b.png 20 20 fill\npage\nframe c.png 20 20 fill\n", "t");
    ASSERT_TRUE(catalogue);
    // Made by hand here only because the stale files have to be in place before the writer runs.
    fs::create_directories(folder);
    // Three pages are numbered 0 to 2, so 3 and 4 are left over from a longer run. 1_4 has a plist
    // without a picture, so a leftover goes even when its pair is incomplete.
    for (const char* stale : {"1_3.plist", "1_3.png", "1_4.plist"}) {
        std::ofstream(folder / stale) << "old";
    }
    const assetgen::AssetWriter writer(*catalogue, registry, 1, 64);
    ASSERT_TRUE(writer.writeCatalogueSheets(folder.string(), "1"));
    for (const char* made : {"1_0.plist", "1_0.png", "1_1.plist", "1_1.png", "1_2.plist", "1_2.png"}) {
        EXPECT_TRUE(exists(made)) << made;
    }
    for (const char* stale : {"1_3.plist", "1_3.png", "1_4.plist"}) {
        EXPECT_FALSE(exists(stale)) << stale;
    }
}

TEST_F(AssetWriterTest, APageLargerThanATextureIsRefused) {
    // Two frames 40 wide need 80 in one direction, more than 64, so they can't share a texture. A
    // catalogue page isn't split to make room; writing fails with one error.
    const auto catalogue = assetgen::ArtCatalogue::parse("sheet 1\nframe a.png 40 40 fill\nframe b.png 40 40 fill\n", "t");
    ASSERT_TRUE(catalogue);
    testsupport::ToolErrors errors;
    EXPECT_FALSE(assetgen::AssetWriter(*catalogue, registry, 1, 64).writeCatalogueSheets(folder.string(), "1"));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("1_0 does not fit"), std::string::npos);
}

TEST_F(AssetWriterTest, TheInstantSheetsSpreadOverAsManyTexturesAsTheyNeed) {
    // The same two frames that fail on a catalogue page are spread over instant_0 and instant_1
    // here. The third is marked noinstant; if it were included, it would need an instant_2.
    const auto catalogue = assetgen::ArtCatalogue::parse(
        "sheet 1\nframe a.png 40 40 fill\nframe b.png 40 40 fill\nsheet 2\nframe c.png 40 40 fill noinstant\n", "t");
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(assetgen::AssetWriter(*catalogue, registry, 1, 64).writeInstantSheets(folder.string()));
    EXPECT_TRUE(exists("instant_0.plist"));
    EXPECT_TRUE(exists("instant_1.plist"));
    EXPECT_FALSE(exists("instant_2.plist"));
}

}  // namespace

// The generated bitmap fonts: one page each, every letter the text tables use in the languages
// that read the font, the icon characters of the text tags and the reference icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "engine/resources/BitmapFontConfig.h"
#include "tests/assets/AssetFolders.h"
#include "tests/assets/SheetIndex.h"
#include "tests/support/LogCapture.h"
#include "tools/common/GlyphIcons.h"
#include "tools/fontgen/TextTable.h"

namespace {

const std::string ROOT = KZ_ASSET_ROOT;

struct FontCase {
    const char* name;
    std::vector<int> columns;  // the text-table columns of the languages that use it
};
// Columns: 2 en, 3 fr, 4 it, 5 de, 6 es, 7 pt, 8 ru, 9 ja, 10 zh, 11 ko, 12 nl, 13 tr, 14 no,
// 15 da, 16 pl, 17 th. "space" carries numbers and the Latin-script languages' pack names.
const FontCase FONTS[] = {
    {"eu", {2, 3, 4, 5, 6, 7, 12}}, {"ru", {8}},  {"ja", {9}},       {"zh", {10}},
    {"ko", {11}},                   {"tr", {13}}, {"nd", {14, 15, 16}}, {"th", {17}},
    {"space", {2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16}},
};

std::vector<std::string> textTables() {
    std::vector<std::string> tables;
    const std::filesystem::path folder = authoredAsset("loc");
    if (!std::filesystem::is_directory(folder)) return tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") {
            tables.push_back(*testsupport::readWholeFile(entry.path()));
        }
    }
    return tables;
}

// A font of the asset tree read as the game reads it, which refuses more than one page and
// letters outside it; a line the reader refuses is a log line.
std::optional<engine::BitmapFontConfig> loadFont(const std::string& folder, const std::string& name) {
    const auto text = testsupport::readWholeFile(ROOT + "/" + folder + "/fonts/" + name + ".fnt");
    if (!text) return std::nullopt;
    testsupport::LogCapture log;
    auto font = engine::BitmapFontConfig::parse(*text, "fonts/" + name + ".fnt");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    return font;
}

bool drawn(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !std::iswspace(c); }

TEST(FontAssetsTest, EveryFontHasOnePageWithItsLetters) {
    for (const char* folder : {"sd", "hd"}) {
        for (const FontCase& font : FONTS) {
            const std::string path = std::string(folder) + "/fonts/" + font.name + ".fnt";
            const auto file = loadFont(folder, font.name);
            ASSERT_TRUE(file) << path;
            EXPECT_EQ(file->pageFile(), "fonts/" + std::string(font.name) + "_0.png") << path;
            const auto page = testsupport::pngSize(ROOT + "/" + folder + "/" + file->pageFile());
            ASSERT_TRUE(page) << path;
            EXPECT_EQ(*page, std::make_pair(file->pageWidth(), file->pageHeight())) << path;
            for (char32_t c = '!'; c <= '~'; ++c) {
                EXPECT_TRUE(file->glyph(c)) << path << " " << static_cast<char>(c);
            }
            EXPECT_TRUE(file->glyph(0xD7)) << path << " the multiplication sign of sizes";
        }
    }
}

TEST(FontAssetsTest, EveryFontHoldsTheIconsAndOneReferenceSize) {
    for (const char* folder : {"sd", "hd"}) {
        int reference = 0;
        for (const FontCase& font : FONTS) {
            const auto file = loadFont(folder, font.name);
            ASSERT_TRUE(file);
            for (char32_t icon : toolkit::GlyphIcons::codePoints()) {
                ASSERT_TRUE(file->glyph(icon)) << font.name << " U+" << std::hex << static_cast<uint32_t>(icon);
                EXPECT_GT(file->glyph(icon)->width, 0) << font.name << " U+" << std::hex << static_cast<uint32_t>(icon);
            }
            // Popups and screens are sized in this unit: the same in every language.
            ASSERT_TRUE(file->glyph(toolkit::GlyphIcons::REFERENCE_ICON));
            const int advance = file->glyph(toolkit::GlyphIcons::REFERENCE_ICON)->xAdvance;
            EXPECT_GT(advance, 0);
            if (reference == 0) reference = advance;
            EXPECT_EQ(advance, reference) << folder << " " << font.name;
        }
    }
}

TEST(FontAssetsTest, EveryLetterOfTheTextTablesIsInTheFontsOfItsLanguages) {
    const std::vector<std::string> tables = textTables();
    if (tables.empty()) {
        GTEST_SKIP() << "no text tables yet";
    }
    for (const FontCase& font : FONTS) {
        std::set<char32_t> used;
        for (const std::string& table : tables) {
            fontgen::TextTable::parse(table).collect(font.columns, used);
        }
        const auto file = loadFont("sd", font.name);
        ASSERT_TRUE(file);
        for (char32_t c : used) {
            if (drawn(c)) {
                EXPECT_TRUE(file->glyph(c)) << font.name << " lacks U+" << std::hex << static_cast<uint32_t>(c);
            }
        }
    }
}

}  // namespace

/*
 * Holds the table of the game's fonts, looked up by name. named puts each recipe together from
 * three parts: a face list from withFallbacks, the text columns that columnsOf finds in the
 * language table, and fixed character ranges combined by joined. Columns follow the language
 * table, so a language moved to another font there changes the recipes here without an edit.
 */
#include "tools/fontgen/FontRecipe.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "kzlib/loc/kzLanguageTable.h"

namespace fontgen {

namespace {

const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/";
const std::string NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string THAI = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";

// Faces inside the Noto CJK collection.
constexpr int CJK_JAPANESE = 0;
// These are positions inside the collection file, so they hold only for a file with the same face
// order.
constexpr int CJK_KOREAN = 1;
constexpr int CJK_SIMPLIFIED_CHINESE = 2;

// The text-table columns of the languages the game draws with any of the fonts.
std::vector<int> columnsOf(std::initializer_list<std::string_view> fonts) {
    // Stays empty when no supported language uses the fonts; the recipe then has only its ranges.
    // The sort makes the result independent of the table's order.
    std::vector<int> columns;
    for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
        if (std::find(fonts.begin(), fonts.end(), info.font) != fonts.end()) {
            columns.push_back(info.column);
        }
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Both ends of a range belong to it, as FontBuilder loops up to and including last.
const std::vector<std::pair<char32_t, char32_t>> LATIN = {{0x20, 0x7E}, {0xA0, 0x17F}, {0x2010, 0x2026}};
const std::vector<std::pair<char32_t, char32_t>> CYRILLIC = {{0x400, 0x45F}};
const std::vector<std::pair<char32_t, char32_t>> KANA = {{0x3000, 0x303F}, {0x3040, 0x30FF}, {0xFF01, 0xFF5E}};
const std::vector<std::pair<char32_t, char32_t>> CJK_PUNCTUATION = {{0x3000, 0x303F}, {0xFF01, 0xFF5E}};
const std::vector<std::pair<char32_t, char32_t>> HANGUL_JAMO = {{0x3130, 0x318F}};
const std::vector<std::pair<char32_t, char32_t>> THAI_BLOCK = {{0x0E01, 0x0E5B}};

// Takes a by value, so the shared constant passed in stays unchanged. Overlaps are kept;
// FontBuilder collects the characters in a set.
std::vector<std::pair<char32_t, char32_t>> joined(std::vector<std::pair<char32_t, char32_t>> a,
                                                 const std::vector<std::pair<char32_t, char32_t>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// After its own face every font falls back to the others, so that any language's text (the
// language list shows every language's own name) finds its letters.
std::vector<FaceFile> withFallbacks(FaceFile first, int cjkFace = CJK_JAPANESE) {
    // The order is the priority. The font's own face can appear twice, as DejaVu Sans does for
    // "eu".
    return {first, {DEJAVU + "DejaVuSans.ttf", 0}, {NOTO_CJK, cjkFace}, {THAI, 0}};
}

}  // namespace

// Keep this list in step with named, which returns nullopt for a name it has no branch for.
std::vector<std::string> FontRecipe::names() { return {"eu", "ru", "ja", "zh", "ko", "tr", "nd", "th", "space"}; }

std::optional<FontRecipe> FontRecipe::named(const std::string& name) {
    const FaceFile sans{DEJAVU + "DejaVuSans.ttf", 0};
    if (name == "eu") return FontRecipe{name, withFallbacks(sans), columnsOf({"eu"}), LATIN};
    if (name == "ru") return FontRecipe{name, withFallbacks(sans), columnsOf({"ru"}), joined(LATIN, CYRILLIC)};
    if (name == "ja")
        return FontRecipe{name, withFallbacks({NOTO_CJK, CJK_JAPANESE}), columnsOf({"ja"}), joined(LATIN, KANA)};
    // The index is passed twice, for the font's own face and for the CJK fallback, which would
    // otherwise be the Japanese face.
    if (name == "zh")
        return FontRecipe{name, withFallbacks({NOTO_CJK, CJK_SIMPLIFIED_CHINESE}, CJK_SIMPLIFIED_CHINESE), columnsOf({"zh"}),
                        joined(LATIN, CJK_PUNCTUATION)};
    if (name == "ko")
        return FontRecipe{name, withFallbacks({NOTO_CJK, CJK_KOREAN}, CJK_KOREAN), columnsOf({"ko"}), joined(LATIN, HANGUL_JAMO)};
    // "tr" and "nd" share the faces and ranges of "eu" and differ only in their columns.
    if (name == "tr") return FontRecipe{name, withFallbacks(sans), columnsOf({"tr"}), LATIN};
    if (name == "nd") return FontRecipe{name, withFallbacks(sans), columnsOf({"nd"}), LATIN};
    if (name == "th") return FontRecipe{name, withFallbacks({THAI, 0}), columnsOf({"th"}), joined(LATIN, THAI_BLOCK)};
    // "space" draws numbers and the pack names of the Latin-script languages.
    if (name == "space") return FontRecipe{name, withFallbacks({DEJAVU + "DejaVuSansCondensed-Bold.ttf", 0}), columnsOf({"eu", "tr", "nd"}), LATIN};
    return std::nullopt;
}

}  // namespace fontgen

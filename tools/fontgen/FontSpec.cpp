#include "tools/fontgen/FontSpec.h"

namespace fontgen {

namespace {

const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/";
const std::string NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string THAI = "/usr/share/fonts/truetype/tlwg/Garuda.ttf";

// Faces inside the Noto CJK collection.
constexpr int CJK_JAPANESE = 0;
constexpr int CJK_KOREAN = 1;
constexpr int CJK_SIMPLIFIED_CHINESE = 2;

// Columns of the text tables: 2 en, 3 fr, 4 it, 5 de, 6 es, 7 pt, 8 ru, 9 ja, 10 zh, 11 ko,
// 12 nl, 13 tr, 14 no, 15 da, 16 pl, 17 th.
const std::vector<int> LATIN_COLUMNS = {2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16};

const std::vector<std::pair<char32_t, char32_t>> LATIN = {{0x20, 0x7E}, {0xA0, 0x17F}, {0x2010, 0x2026}};
const std::vector<std::pair<char32_t, char32_t>> CYRILLIC = {{0x400, 0x45F}};
const std::vector<std::pair<char32_t, char32_t>> KANA = {{0x3000, 0x303F}, {0x3040, 0x30FF}, {0xFF01, 0xFF5E}};
const std::vector<std::pair<char32_t, char32_t>> CJK_PUNCTUATION = {{0x3000, 0x303F}, {0xFF01, 0xFF5E}};
const std::vector<std::pair<char32_t, char32_t>> HANGUL_JAMO = {{0x3130, 0x318F}};
const std::vector<std::pair<char32_t, char32_t>> THAI_BLOCK = {{0x0E01, 0x0E5B}};

std::vector<std::pair<char32_t, char32_t>> joined(std::vector<std::pair<char32_t, char32_t>> a,
                                                 const std::vector<std::pair<char32_t, char32_t>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// After its own face every font falls back to the others, so that any language's text (the
// language list shows every language's own name) finds its letters.
std::vector<FaceFile> withFallbacks(FaceFile first, int cjkFace = CJK_JAPANESE) {
    return {first, {DEJAVU + "DejaVuSans.ttf", 0}, {NOTO_CJK, cjkFace}, {THAI, 0}};
}

}  // namespace

std::vector<std::string> FontSpec::names() { return {"eu", "ru", "ja", "zh", "ko", "tr", "nd", "th", "space"}; }

std::optional<FontSpec> FontSpec::named(const std::string& name) {
    const FaceFile sans{DEJAVU + "DejaVuSans.ttf", 0};
    if (name == "eu") return FontSpec{name, withFallbacks(sans), {2, 3, 4, 5, 6, 7, 12}, LATIN};
    if (name == "ru") return FontSpec{name, withFallbacks(sans), {8}, joined(LATIN, CYRILLIC)};
    if (name == "ja")
        return FontSpec{name, withFallbacks({NOTO_CJK, CJK_JAPANESE}), {9}, joined(LATIN, KANA)};
    if (name == "zh")
        return FontSpec{name, withFallbacks({NOTO_CJK, CJK_SIMPLIFIED_CHINESE}, CJK_SIMPLIFIED_CHINESE), {10},
                        joined(LATIN, CJK_PUNCTUATION)};
    if (name == "ko")
        return FontSpec{name, withFallbacks({NOTO_CJK, CJK_KOREAN}, CJK_KOREAN), {11}, joined(LATIN, HANGUL_JAMO)};
    if (name == "tr") return FontSpec{name, withFallbacks(sans), {13}, LATIN};
    if (name == "nd") return FontSpec{name, withFallbacks(sans), {14, 15, 16}, LATIN};
    if (name == "th") return FontSpec{name, withFallbacks({THAI, 0}), {17}, joined(LATIN, THAI_BLOCK)};
    if (name == "space") return FontSpec{name, withFallbacks({DEJAVU + "DejaVuSansCondensed-Bold.ttf", 0}), LATIN_COLUMNS, LATIN};
    return std::nullopt;
}

}  // namespace fontgen

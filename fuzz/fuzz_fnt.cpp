// Arbitrary bytes into the BMFont text reader, then the queries labels make of a font.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "engine/resources/BitmapFontConfig.h"

// A refused input ends quietly with 0; a parsed font has its metrics, glyphs and kerning read, so
// that a bad value inside it has a chance to surface.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto font = engine::BitmapFontConfig::parse(text, "fonts/fuzz.fnt")) {
        long long sum = font->lineHeight() + font->pageWidth() + static_cast<long long>(font->pageFile().size());
        // The last character lies beyond 16 bits. A glyph the font lacks comes back null and is
        // skipped, along with its kerning.
        for (const char32_t c : {U' ', U'A', U'\u20C5', U'\U0001F600'}) {
            if (const engine::Glyph* glyph = font->glyph(c)) {
                sum += glyph->x + glyph->width + glyph->xAdvance + font->kerning(U'A', c);
            }
        }
        // The volatile store keeps the compiler from dropping the sum.
        volatile long long sink = sum;
        (void)sink;
    }
    return 0;
}

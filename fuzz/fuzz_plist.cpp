// Arbitrary bytes into the property-list and sprite-sheet readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "engine/resources/SpriteSheet.h"

// Text the parser refuses is simply passed over; only a parsed sheet has its frames walked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression installs the silent log sink once, on the first input, and yields true.
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto sheet = engine::SpriteSheet::parse(text, "fuzz/sheet.plist")) {
        float sum = 0;
        for (const auto& frame : sheet->frames()) {
            sum += frame.rect.size.width + frame.offset.x + frame.sourceSize.height + frame.sourceColorRect.origin.y;
        }
        // Storing to a volatile makes the sum count as used, so the field reads stay in an
        // optimised build.
        volatile float sink = sum;
        (void)sink;
    }
    return 0;
}

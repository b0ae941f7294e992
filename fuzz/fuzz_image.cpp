// Arbitrary bytes into the image decoder, with a small cap so that large headers are refused
// quickly and everything else is decoded whole.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "engine/resources/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    const auto image = engine::Image::decode(std::span<const uint8_t>(data, size), "fuzz.png", 1024 * 1024 * 4);
    if (image && image->pixels().size() != static_cast<size_t>(image->width()) * image->height() * 4) {
        __builtin_trap();
    }
    return 0;
}

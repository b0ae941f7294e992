/*
 * Decodes image bytes in memory to RGBA with stb_image, and returns nullopt if that fails.
 */
#include "tests/support/JpegReader.h"

#include <stb_image.h>

#include <memory>

namespace testsupport {

std::optional<engine::Image> decodeOwnJpeg(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    // STBI_rgb_alpha makes the output four bytes a pixel whatever channels says, so 8 by 8 pixels
    // give 256 bytes.
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return engine::Image::fromRgba(width, height, std::vector<std::uint8_t>(decoded.get(), decoded.get() + size));
}

}  // namespace testsupport

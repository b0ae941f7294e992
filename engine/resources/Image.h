#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: 8-bit RGBA with straight alpha, rows from the top.
class Image {
public:
    // Largest width or height accepted, so a hostile header cannot ask for gigabytes.
    static constexpr int kMaxSide = 16384;
    // What a 4096-pixel square texture holds (the view's default largest texture).
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{4096} * 4096 * 4;

    // PNG bytes only (the game's images are PNGs; other decoders are not exposed to files
    // that may be damaged or crafted); name labels the log line of a failure. An image of
    // more than maxBytes decoded bytes is refused from its header, before anything is decoded.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                       std::size_t maxBytes = kDefaultMaxBytes);
    static std::optional<Image> fromRgba(int width, int height, std::vector<std::uint8_t> pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // Moves the pixels out of an image that is done with.
    std::vector<std::uint8_t> takePixels() && { return std::move(m_pixels); }

    // The format follows the extension: ".png", or ".jpg"/".jpeg" (no alpha). Written through
    // FileUtils, so a failure leaves an existing file intact.
    bool saveToFile(const std::string& path) const;

private:
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine

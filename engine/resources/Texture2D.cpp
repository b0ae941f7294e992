#include "engine/resources/Texture2D.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/resources/Image.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

Texture2D* Texture2D::create(const Image& image) {
    std::vector<std::uint8_t> pixels = image.pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
        }
    }
    auto* texture = new Texture2D(image.width(), image.height(), std::move(pixels));
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto* texture =
        new Texture2D(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0));
    texture->autorelease();
    return texture;
}

bool Texture2D::updatePixels(std::vector<std::uint8_t> premultipliedPixels) {
    if (premultipliedPixels.size() != m_pixels.size()) {
        log("Texture2D: pixel update of the wrong size");
        return false;
    }
    m_pixels = std::move(premultipliedPixels);
    ++m_revision;
    return true;
}

Image Texture2D::toImage() const {
    std::vector<std::uint8_t> pixels = m_pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            pixels[i + c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    return *Image::fromRgba(m_width, m_height, std::move(pixels));
}

}  // namespace engine

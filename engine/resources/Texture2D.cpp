/*
 * Holds a picture's premultiplied pixels and manages when they may be dropped and read back. A
 * non-empty m_path is the switch: while it is set, the pixels are a copy that can be released or
 * handed over, and getPixels reloads them on demand. Textures made from an image or made empty
 * have no path, and updatePixels clears it, so their pixels stay in memory.
 */
#include "engine/resources/Texture2D.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/Image.h"

namespace engine {
namespace {

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) {
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value instead of down: colour 200 at alpha 128
            // gives (25600 + 127) / 255 = 100. Opaque pixels would come out unchanged, hence the
            // skip above.
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
        }
    }
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string path)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)), m_path(std::move(path)) {}

std::optional<Texture2D::FilePixels> Texture2D::readFile(const std::string& name, const std::string& path,
                                                          std::size_t maxBytes) {
    if (path.empty()) {
        log("Texture2D: file not found: " + name);
        return std::nullopt;
    }
    const auto bytes = FileUtils::getInstance().getDataFromFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<Image> image = Image::decode(*bytes, name, maxBytes);
    if (!image) {
        return std::nullopt;
    }
    FilePixels read{image->width(), image->height(), std::move(*image).takePixels()};
    premultiply(read.pixels);
    return read;
}

Texture2D* Texture2D::create(const Image& image) {
    std::vector<std::uint8_t> pixels = image.pixels();
    premultiply(pixels);
    auto* texture = new Texture2D(image.width(), image.height(), std::move(pixels), "");
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createFromFile(FilePixels pixels, std::string path) {
    auto* texture = new Texture2D(pixels.width, pixels.height, std::move(pixels.pixels), std::move(path));
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log("Texture2D: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto* texture =
        new Texture2D(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0), "");
    texture->autorelease();
    return texture;
}

const std::vector<std::uint8_t>& Texture2D::getPixels() const {
    if (!m_pixels.empty() || m_path.empty()) {
        return m_pixels;
    }
    std::optional<FilePixels> read = readFile(m_path, m_path, byteSize());
    // The file may have changed since the first load. Pixels of another size would not match
    // m_width and m_height, so they are refused and the empty vector is returned.
    if (!read || read->width != m_width || read->height != m_height) {
        log("Texture2D: cannot read the pixels of " + m_path + " again");
        return m_pixels;
    }
    m_pixels = std::move(read->pixels);
    return m_pixels;
}

bool Texture2D::releasePixels() const {
    if (m_path.empty()) {
        return false;
    }
    // Assigning a fresh vector gives the memory back, which clear() would not do because it keeps
    // the capacity.
    m_pixels = std::vector<std::uint8_t>();
    return true;
}

std::vector<std::uint8_t> Texture2D::handOverPixels() const {
    std::vector<std::uint8_t> pixels;
    if (!m_path.empty()) {
        pixels.swap(m_pixels);
    }
    return pixels;
}

bool Texture2D::updatePixels(std::vector<std::uint8_t> premultipliedPixels) {
    // The size is fixed for the texture's life, so a buffer of another length is refused before
    // anything changes.
    if (premultipliedPixels.size() != byteSize()) {
        log("Texture2D: pixel update of the wrong size");
        return false;
    }
    m_pixels = std::move(premultipliedPixels);
    // The file no longer holds what is shown.
    m_path.clear();
    ++m_revision;
    return true;
}

Image Texture2D::toImage() const {
    std::vector<std::uint8_t> pixels = getPixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Undoes premultiply with rounding, though not exactly: 100 at alpha 128 gives (25500
            // + 64) / 128 = 199 where 200 went in. Alpha 0 is handled apart to avoid dividing by
            // zero, and the cap covers colours larger than their alpha.
            pixels[i + c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    return *Image::fromRgba(m_width, m_height, std::move(pixels));
}

}  // namespace engine

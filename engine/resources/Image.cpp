/*
 * Turns PNG bytes into RGBA pixels and writes such pixels back out as PNG or JPEG. Decoding runs
 * as a row of gates, from signature through header, side limits and byte budget, and the pixel
 * buffer is allocated only once they have all passed. Both decode() and fromRgba() check their
 * sizes before calling the private constructor, so saveToFile() can rely on four bytes per pixel.
 */
#include "engine/resources/Image.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HugePages.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;

bool isPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Gives the extension with its dot, in lower case: "shots/A.PNG" gives ".png". A dot before the
// last slash belongs to a folder, so "v1.2/shot" gives an empty string.
std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string extension = path.substr(dot);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Write callback for stb_image_write, which may deliver a file in several pieces; each is appended
// to the Bytes behind context.
void appendToBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, const std::string& name, std::size_t maxBytes) {
    if (!isPng(bytes)) {
        log("Image: " + name + " is not a PNG image");
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // libpng's simplified reader reports every fault through png.message, never by a jump
    // out of this function.
    const std::unique_ptr<png_image, void (*)(png_imagep)> release(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        log("Image: cannot read the header of " + name + ": " + png.message);
        return std::nullopt;
    }
    // Widened from libpng's 32-bit unsigned fields, so the comparisons are signed and the product
    // below cannot wrap. At the side limit it is 16384 * 16384 * 4 = 1073741824.
    const auto width = static_cast<long long>(png.width);
    const auto height = static_cast<long long>(png.height);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        log("Image: " + name + " has unsupported dimensions " + std::to_string(width) + "x" + std::to_string(height));
        return std::nullopt;
    }
    const std::size_t size = static_cast<std::size_t>(width * height * 4);
    // The budget counts area, not sides: with the default of 67108864 bytes, 8192x2048 just passes
    // while 4097x4096 is refused.
    if (size > maxBytes) {
        log("Image: " + name + " is " + std::to_string(width) + "x" + std::to_string(height) + ", " +
            std::to_string(size) + " bytes decoded, more than the largest texture holds (" + std::to_string(maxBytes) +
            " bytes)");
        return std::nullopt;
    }
    // Set between reading the header and reading the pixels; libpng then converts whatever the
    // file holds to four bytes per pixel, which is what size assumes.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels;
    // Advised before the first write: the zeroing below is what brings the pages in.
    pixels.reserve(size);
    adviseHugePages(pixels.data(), size);
    pixels.resize(size);
    // A row stride of 0 means tightly packed rows from the top. No background or colour map is
    // needed, since the output keeps its alpha and is not palette-based.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: cannot decode " + name + ": " + png.message);
        return std::nullopt;
    }
    return Image(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

std::optional<Image> Image::fromRgba(int width, int height, std::vector<std::uint8_t> pixels) {
    // The sides are tested first, so a negative one never reaches the unsigned product. A 2x3
    // image must bring exactly 24 bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("Image: " + std::to_string(pixels.size()) + " bytes are not " + std::to_string(width) + "x" +
            std::to_string(height) + " RGBA pixels");
        return std::nullopt;
    }
    return Image(width, height, std::move(pixels));
}

bool Image::saveToFile(const std::string& path) const {
    const std::string extension = lowerExtension(path);
    Bytes encoded;
    int ok = 0;
    if (extension == ".png") {
        ok = stbi_write_png_to_func(appendToBytes, &encoded, m_width, m_height, 4, m_pixels.data(), m_width * 4);
    } else if (extension == ".jpg" || extension == ".jpeg") {
        // Copies three of every four bytes, dropping alpha without blending: a 2x1 image goes from
        // 8 bytes to 6.
        std::vector<std::uint8_t> rgb;
        rgb.reserve(m_pixels.size() / 4 * 3);
        for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
            rgb.insert(rgb.end(), m_pixels.begin() + static_cast<std::ptrdiff_t>(i),
                       m_pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        ok = stbi_write_jpg_to_func(appendToBytes, &encoded, m_width, m_height, 3, rgb.data(), kJpegQuality);
    } else {
        log("Image: cannot save " + path + ": the name must end with .png or .jpg");
        return false;
    }
    // The stb writers return 0 on failure. Nothing has touched the disk so far, so an encoding
    // failure never reaches the target file.
    if (!ok || encoded.empty()) {
        log("Image: cannot encode " + path);
        return false;
    }
    return FileUtils::getInstance().writeDataToFile(encoded, path);
}

}  // namespace engine

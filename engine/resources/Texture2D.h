#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"

namespace engine {

class Image;

// Pixels ready for drawing: 8-bit RGBA with premultiplied alpha, rows from the top. Sizes are
// in pixels, which are also points (the content scale is 1). A renderer uploads the pixels
// when it first draws the texture and keeps its own handle in the renderer slot; it uploads
// again whenever the revision changes. A texture read from a file lets the renderer release
// its pixels once they are uploaded: they are read from the file again whenever asked for
// (another renderer, or a context that was lost, uploading them anew).
class Texture2D : public Ref {
public:
    // A picture file's pixels as a texture holds them.
    struct FilePixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    // Reads, decodes and premultiplies the PNG file at path (name labels the log lines), refusing
    // from its header one of more than maxBytes decoded; on any thread. Nullopt after a log line.
    static std::optional<FilePixels> readFile(const std::string& name, const std::string& path, std::size_t maxBytes);

    // Autoreleased.
    static Texture2D* create(const Image& image);
    // Autoreleased: the pixels of the file at path, which can give them again.
    static Texture2D* createFromFile(FilePixels pixels, std::string path);
    // Transparent, for drawing into; null for a size that is not positive.
    static Texture2D* createEmpty(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    bool hasPremultipliedAlpha() const { return true; }

    // Read from the file again (on the calling thread) when they were released; empty when
    // that fails.
    const std::vector<std::uint8_t>& getPixels() const;
    // Drops the pixels when the file can give them again: a texture from a file whose pixels
    // were never replaced. False (keeping them) otherwise.
    bool releasePixels() const;
    // The pixels, moved out, of a texture whose file can give them again (they are released
    // as releasePixels does); empty, keeping them, for any other.
    std::vector<std::uint8_t> handOverPixels() const;
    bool holdsPixels() const { return !m_pixels.empty(); }
    // Replaces the pixels (premultiplied, same size), e.g. after reading a render target back.
    bool updatePixels(std::vector<std::uint8_t> premultipliedPixels);
    unsigned getRevision() const { return m_revision; }
    // The pixels with straight alpha, for saving.
    Image toImage() const;

    void setRendererData(std::shared_ptr<void> data) { m_rendererData = std::move(data); }
    const std::shared_ptr<void>& getRendererData() const { return m_rendererData; }

private:
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels, std::string path);

    std::size_t byteSize() const { return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4; }

    int m_width;
    int m_height;
    // The pixels are a copy of what the file holds while the path is set, so they may come and go.
    mutable std::vector<std::uint8_t> m_pixels;
    std::string m_path;
    unsigned m_revision = 0;
    std::shared_ptr<void> m_rendererData;
};

}  // namespace engine

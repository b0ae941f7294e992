#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"

namespace engine {

class Image;

// Pixels ready for drawing: 8-bit RGBA with premultiplied alpha, rows from the top. Sizes are
// in pixels, which are also points (the content scale is 1). A renderer uploads the pixels
// when it first draws the texture and keeps its own handle in the renderer slot; it uploads
// again whenever the revision changes.
class Texture2D : public Ref {
public:
    // Autoreleased.
    static Texture2D* create(const Image& image);
    // Transparent, for drawing into; null for a size that is not positive.
    static Texture2D* createEmpty(int width, int height);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    bool hasPremultipliedAlpha() const { return true; }

    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }
    // Replaces the pixels (premultiplied, same size), e.g. after reading a render target back.
    bool updatePixels(std::vector<std::uint8_t> premultipliedPixels);
    unsigned getRevision() const { return m_revision; }
    // The pixels with straight alpha, for saving.
    Image toImage() const;

    void setRendererData(std::shared_ptr<void> data) { m_rendererData = std::move(data); }
    const std::shared_ptr<void>& getRendererData() const { return m_rendererData; }

private:
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
    unsigned m_revision = 0;
    std::shared_ptr<void> m_rendererData;
};

}  // namespace engine

#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace toolkit {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// An RGBA picture (cairo's premultiplied ARGB32) that painters draw into and tools write as PNG.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_surface_t* surface() const { return m_surface; }

    // Premultiplied 0xAARRGGBB; coordinates must lie inside the picture.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);

    // Direct access for painters that fill many pixels: rows of width() words, rowWords() apart.
    // Call markDirty() once done so that cairo sees the change.
    uint32_t* pixels();
    int rowWords() const;
    void markDirty();
    uint8_t alpha(int x, int y) const { return static_cast<uint8_t>(pixel(x, y) >> 24); }

    // The smallest rectangle holding every pixel that is not fully transparent (empty when none).
    PixelRect opaqueBounds() const;

    // Copies a rectangle of src to (x, y), replacing what was there.
    void copyFrom(const Image& src, const PixelRect& from, int x, int y);

    // Repeats the outermost rows and columns of the rectangle one pixel outwards, so that
    // filtering at the frame's edge samples its own colour rather than a neighbour's.
    void extrude(const PixelRect& rect);

    bool writePng(const std::string& path) const;

private:
    void release();

    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
};

}  // namespace toolkit

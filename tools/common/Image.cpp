/*
 * Owns one cairo image surface and offers pixel access, copying, edge repetition and PNG output on
 * it. Since both cairo and direct memory access touch the same pixels, the methods flush the
 * surface before using its memory and mark it dirty after writing. The exception is pixels(),
 * whose caller has to finish with markDirty().
 */
#include "tools/common/Image.h"

#include <algorithm>
#include <utility>

#include "tools/common/ToolLog.h"

namespace toolkit {

// Sides below 1 are raised to 1, so Image(0, 5) becomes 1 by 5. The surface is made from the
// clamped members, which are declared, and so initialised, before it.
Image::Image(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)) {}

Image::~Image() { release(); }

// The source is left with a null surface, so its destructor releases nothing. It keeps its old
// width and height but has no pixels to use.
Image::Image(Image&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_surface(std::exchange(other.m_surface, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        release();
        m_width = other.m_width;
        m_height = other.m_height;
        m_surface = std::exchange(other.m_surface, nullptr);
    }
    return *this;
}

void Image::release() {
    if (m_surface) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
}

uint32_t Image::pixel(int x, int y) const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // words.
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

void Image::setPixel(int x, int y, uint32_t argb) {
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    reinterpret_cast<uint32_t*>(data + y * stride)[x] = argb;
    cairo_surface_mark_dirty(m_surface);
}

uint32_t* Image::pixels() {
    cairo_surface_flush(m_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface));
}

// Each pixel takes four bytes, so a stride of 400 bytes is 100 words. Step rows by this rather
// than by width(), as cairo may pad them.
int Image::rowWords() const { return cairo_image_surface_get_stride(m_surface) / 4; }

void Image::markDirty() { cairo_surface_mark_dirty(m_surface); }

PixelRect Image::opaqueBounds() const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // The extremes start inverted, so the first visible pixel sets all four, and maxX still at -1
    // means none was found.
    int minX = m_width, minY = m_height, maxX = -1, maxY = -1;
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            if (row[x] >> 24) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {};
    }
    // Both ends are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

void Image::copyFrom(const Image& src, const PixelRect& from, int x, int y) {
    cairo_t* cr = cairo_create(m_surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The source is shifted so that its pixel (from.x, from.y) lands on (x, y).
    cairo_set_source_surface(cr, src.m_surface, x - from.x, y - from.y);
    cairo_rectangle(cr, x, y, from.width, from.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void Image::extrude(const PixelRect& rect) {
    if (rect.empty()) {
        return;
    }
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    auto at = [&](int px, int py) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + py * stride)[px]; };
    const int left = rect.x, right = rect.x + rect.width - 1;
    const int top = rect.y, bottom = rect.y + rect.height - 1;
    for (int py = top; py <= bottom; ++py) {
        if (left > 0) at(left - 1, py) = at(left, py);
        if (right + 1 < m_width) at(right + 1, py) = at(right, py);
    }
    // This runs after the sides and one pixel wider, so the corners are filled from the side
    // pixels just written. Neighbours beyond the picture are skipped.
    for (int px = std::max(left - 1, 0); px <= std::min(right + 1, m_width - 1); ++px) {
        if (top > 0) at(px, top - 1) = at(px, top);
        if (bottom + 1 < m_height) at(px, bottom + 1) = at(px, bottom);
    }
    cairo_surface_mark_dirty(m_surface);
}

bool Image::writePng(const std::string& path) const {
    const cairo_status_t status = cairo_surface_write_to_png(m_surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        toolError("cannot write %s: %s", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace toolkit

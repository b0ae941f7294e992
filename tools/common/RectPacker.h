#pragma once

#include <optional>
#include <vector>

#include "tools/common/Image.h"

namespace toolkit {

// Places rectangles in a fixed-size area without overlap, each as high up and then as far left
// as it goes (a skyline of the columns' filled heights). Same inputs, same placements.
class RectPacker {
public:
    RectPacker(int width, int height);

    // The top-left corner for a width x height rectangle, or nothing when it no longer fits.
    std::optional<PixelRect> insert(int width, int height);

    // The smallest width and height that hold every placed rectangle.
    int usedWidth() const { return m_usedWidth; }
    int usedHeight() const { return m_usedHeight; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    // The lowest top edge a rectangle of this width could have when it starts at segment i.
    std::optional<int> fitAt(size_t i, int width, int height) const;
    void place(const PixelRect& rect);

    int m_width;
    int m_height;
    int m_usedWidth = 0;
    int m_usedHeight = 0;
    std::vector<Segment> m_skyline;
};

}  // namespace toolkit

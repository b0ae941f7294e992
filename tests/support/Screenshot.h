#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Rect.h"
#include "engine/resources/Image.h"

namespace testsupport {

// A PNG written by the program under test; nullopt when it is missing or no picture.
std::optional<engine::Image> readPng(const std::string& path);

// The pixels of a box (window points from the top left) for which keep(r, g, b) holds.
template <typename Keep>
int countPixelsIn(const engine::Image& image, const engine::Rect& box, Keep keep) {
    const int top = std::max(0, static_cast<int>(box.origin.y));
    const int bottom = std::min(image.height(), static_cast<int>(box.getMaxY()));
    const int left = std::max(0, static_cast<int>(box.origin.x));
    const int right = std::min(image.width(), static_cast<int>(box.getMaxX()));
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                      static_cast<std::size_t>(x);
            const std::uint8_t* p = image.pixels().data() + pixel * 4;
            count += keep(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace testsupport

/*
 * Tracks how far down each stretch of columns is filled, as segments that run left to right and
 * cover the full width without gaps. insert asks fitAt for a top edge at each segment start, and
 * place then lowers the skyline under the chosen spot. Space left above a new segment is never
 * offered again, so gaps stay empty.
 */
#include "tools/common/RectPacker.h"

#include <algorithm>

namespace toolkit {

RectPacker::RectPacker(int width, int height) : m_width(width), m_height(height) {
    m_skyline.push_back({0, 0, width});
}

std::optional<int> RectPacker::fitAt(size_t i, int width, int height) const {
    const int x = m_skyline[i].x;
    if (x + width > m_width) {
        return std::nullopt;
    }
    int top = 0;
    int remaining = width;
    for (size_t j = i; remaining > 0 && j < m_skyline.size(); ++j) {
        // The rectangle must clear the deepest column it spans: over heights 3 and 0 it starts at
        // 3.
        top = std::max(top, m_skyline[j].y);
        remaining -= m_skyline[j].width;
    }
    if (top + height > m_height) {
        return std::nullopt;
    }
    return top;
}

std::optional<PixelRect> RectPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    std::optional<PixelRect> best;
    for (size_t i = 0; i < m_skyline.size(); ++i) {
        const std::optional<int> top = fitAt(i, width, height);
        if (!top) {
            continue;
        }
        const PixelRect candidate{m_skyline[i].x, *top, width, height};
        // In a width of 10 holding a 4x3 rectangle, a 6x2 one would end at 5 from x 0 but at 2
        // from x 4, so x 4 wins.
        if (!best || candidate.y + height < best->y + best->height ||
            (candidate.y + height == best->y + best->height && candidate.x < best->x)) {
            best = candidate;
        }
    }
    if (best) {
        place(*best);
    }
    return best;
}

void RectPacker::place(const PixelRect& rect) {
    const int left = rect.x;
    const int right = rect.x + rect.width;
    std::vector<Segment> next;
    next.reserve(m_skyline.size() + 2);
    for (const Segment& s : m_skyline) {
        const int sRight = s.x + s.width;
        if (sRight <= left || s.x >= right) {
            next.push_back(s);
            continue;
        }
        if (s.x < left) {
            next.push_back({s.x, s.y, left - s.x});
        }
        // Candidates start at a segment's x, so one overlapped segment adds the new piece; later
        // ones add just what sticks out on the right.
        if (s.x <= left) {
            next.push_back({left, rect.y + rect.height, rect.width});
        }
        if (sRight > right) {
            next.push_back({right, s.y, sRight - right});
        }
    }
    // Neighbours of equal height become one segment, which keeps the search short.
    m_skyline.clear();
    for (const Segment& s : next) {
        if (!m_skyline.empty() && m_skyline.back().y == s.y) {
            m_skyline.back().width += s.width;
        } else {
            m_skyline.push_back(s);
        }
    }
    m_usedWidth = std::max(m_usedWidth, right);
    m_usedHeight = std::max(m_usedHeight, rect.y + rect.height);
}

}  // namespace toolkit

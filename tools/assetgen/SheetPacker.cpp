/*
 * Sorts frames by size, fills one page after another until none are left, and later draws each
 * page's texture. Pages refer to the frames by pointer, so the vector given to pack must stay
 * alive and unchanged until the pages have been composed. Padding is reserved around every frame
 * while packing, and composing then fills it with the frame's edge pixels.
 */
#include "tools/assetgen/SheetPacker.h"

#include <algorithm>

#include "tools/common/RectPacker.h"
#include "tools/common/ToolLog.h"

namespace assetgen {

namespace {

int storedWidth(const RenderedFrame& frame) { return frame.image.width() * (frame.repeat ? 2 : 1); }

// Gives 1 for anything up to 1; 300 becomes 512 and 512 stays as it is.
int powerOfTwoAtLeast(int value) {
    int side = 1;
    while (side < value) {
        side *= 2;
    }
    return side;
}

}  // namespace

std::vector<SheetPage> SheetPacker::pack(const std::vector<RenderedFrame>& frames) const {
    std::vector<const RenderedFrame*> pending;
    for (const RenderedFrame& frame : frames) {
        // With a side of 1024 and a padding of 2, a stored width of 1020 passes and 1021 fails.
        // Checking this first means a frame can fit an empty page, which the page loop relies on
        // to make progress.
        if (storedWidth(frame) + 2 * m_padding > m_maxSide || frame.image.height() + 2 * m_padding > m_maxSide) {
            toolkit::toolError("%s (%dx%d) does not fit a %d sheet", frame.name.c_str(), storedWidth(frame),
                               frame.image.height(), m_maxSide);
            return {};
        }
        pending.push_back(&frame);
    }
    // Tall frames first, then wide ones; names break ties so the layout never depends on input order.
    std::sort(pending.begin(), pending.end(), [](const RenderedFrame* a, const RenderedFrame* b) {
        if (a->image.height() != b->image.height()) return a->image.height() > b->image.height();
        if (storedWidth(*a) != storedWidth(*b)) return storedWidth(*a) > storedWidth(*b);
        return a->name < b->name;
    });
    std::vector<SheetPage> pages;
    while (!pending.empty()) {
        toolkit::RectPacker packer(m_maxSide, m_maxSide);
        SheetPage page;
        std::vector<const RenderedFrame*> leftovers;
        for (const RenderedFrame* frame : pending) {
            const std::optional<toolkit::PixelRect> slot =
                packer.insert(storedWidth(*frame) + 2 * m_padding, frame->image.height() + 2 * m_padding);
            if (!slot) {
                // A frame without a slot waits for the next page, while smaller ones after it may
                // still fill gaps in this one.
                leftovers.push_back(frame);
                continue;
            }
            // The slot includes the padding; the recorded rectangle doesn't, and it has the width
            // of a single copy.
            page.placements.push_back(
                {frame, {slot->x + m_padding, slot->y + m_padding, frame->image.width(), frame->image.height()}});
        }
        page.width = powerOfTwoAtLeast(packer.usedWidth());
        page.height = powerOfTwoAtLeast(packer.usedHeight());
        std::sort(page.placements.begin(), page.placements.end(),
                  [](const SheetPage::Placement& a, const SheetPage::Placement& b) { return a.frame->name < b.frame->name; });
        pages.push_back(std::move(page));
        pending = std::move(leftovers);
    }
    return pages;
}

toolkit::Image SheetPacker::compose(const SheetPage& page) {
    toolkit::Image texture(page.width, page.height);
    for (const SheetPage::Placement& p : page.placements) {
        const toolkit::PixelRect whole{0, 0, p.frame->image.width(), p.frame->image.height()};
        texture.copyFrom(p.frame->image, whole, p.rect.x, p.rect.y);
        toolkit::PixelRect stored = p.rect;
        if (p.frame->repeat) {
            texture.copyFrom(p.frame->image, whole, p.rect.x + p.rect.width, p.rect.y);
            // Both copies are extruded as one area, so the padding pixels don't overwrite the seam
            // between them.
            stored.width *= 2;
        }
        texture.extrude(stored);
    }
    return texture;
}

}  // namespace assetgen

#pragma once

#include <vector>

#include "tools/assetgen/RenderedFrame.h"
#include "tools/assetgen/SheetPage.h"

namespace assetgen {

// Spreads frames over as few sheet textures as fit within maxSide x maxSide, each texture cut
// down to the powers of two that hold its frames. Frames keep `padding` pixels apart; a
// repeating frame takes room for its second copy.
class SheetPacker {
public:
    SheetPacker(int maxSide, int padding) : m_maxSide(maxSide), m_padding(padding) {}

    // Pages in order; empty when a frame is larger than a whole texture (logged).
    std::vector<SheetPage> pack(const std::vector<RenderedFrame>& frames) const;

    // The texture of a page: every frame copied in, edges extruded into the padding.
    static toolkit::Image compose(const SheetPage& page);

private:
    int m_maxSide;
    int m_padding;
};

}  // namespace assetgen

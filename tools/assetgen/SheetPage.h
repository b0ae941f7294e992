#pragma once

#include <vector>

#include "tools/assetgen/RenderedFrame.h"

namespace assetgen {

// One sheet texture and the frames placed on it.
struct SheetPage {
    struct Placement {
        const RenderedFrame* frame;
        toolkit::PixelRect rect;  // where the stored pixels lie on the texture
    };

    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

}  // namespace assetgen

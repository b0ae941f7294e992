#pragma once

#include <optional>
#include <vector>

#include "tools/assetgen/ArtEntry.h"
#include "tools/assetgen/PainterRegistry.h"
#include "tools/assetgen/RenderedFrame.h"

namespace assetgen {

// Paints the pictures of catalogue entries at a scale (1 standard, 2 high definition).
class FrameRenderer {
public:
    FrameRenderer(const PainterRegistry& painters, double scale) : m_painters(painters), m_scale(scale) {}

    // Every frame of the entry, in frameNames() order; nothing when its painter fails or is unknown.
    std::optional<std::vector<RenderedFrame>> render(const ArtEntry& entry) const;
    // The whole canvas of one picture, untrimmed.
    std::optional<toolkit::Image> paint(const ArtEntry& entry, int index, bool pressed) const;

private:
    const PainterRegistry& m_painters;
    double m_scale;
};

}  // namespace assetgen

/*
 * Turns a catalogue entry into frames by running its painter on a fresh canvas per frame name,
 * then optionally cutting the canvas down to its visible pixels. Painters draw in the entry's own
 * units, and the cairo transform set up beforehand maps these to pixels. A failed picture is
 * logged and makes the whole entry fail.
 */
#include "tools/assetgen/FrameRenderer.h"

#include <cmath>

#include "tools/common/ToolLog.h"

namespace assetgen {

namespace {

// Rounds to the nearest pixel and never returns less than 1, so a canvas always has some area.
int pixels(int units, double scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

RenderedFrame cut(const std::string& name, toolkit::Image canvas, const ArtEntry& entry) {
    const int w = canvas.width();
    const int h = canvas.height();
    if (!entry.trim && !entry.piece) {
        RenderedFrame frame(name, std::move(canvas));
        frame.sourceWidth = w;
        frame.sourceHeight = h;
        frame.sourceColorRect = {0, 0, w, h};
        frame.repeat = entry.repeat;
        return frame;
    }
    toolkit::PixelRect bounds = canvas.opaqueBounds();
    if (bounds.empty()) {
        // Nothing visible (a fully faded frame): keep one transparent pixel at the centre.
        bounds = {w / 2, h / 2, 1, 1};
    }
    toolkit::Image part(bounds.width, bounds.height);
    part.copyFrom(canvas, bounds, 0, 0);
    RenderedFrame frame(name, std::move(part));
    // Offset of the cut part's centre from the canvas centre, with y pointing up. On a 100x80
    // canvas, bounds at (10, 10) of 30x20 give -25 and 20.
    frame.offsetX = bounds.x + bounds.width / 2.0 - w / 2.0;
    frame.offsetY = h / 2.0 - (bounds.y + bounds.height / 2.0);
    // A piece reports its cut size as its full source size, and this wins when trim is set too; a
    // merely trimmed frame remembers the canvas and where it sat in it.
    if (entry.piece) {
        frame.sourceWidth = bounds.width;
        frame.sourceHeight = bounds.height;
        frame.sourceColorRect = {0, 0, bounds.width, bounds.height};
    } else {
        frame.sourceWidth = w;
        frame.sourceHeight = h;
        frame.sourceColorRect = bounds;
    }
    return frame;
}

}  // namespace

std::optional<toolkit::Image> FrameRenderer::paint(const ArtEntry& entry, int index, bool pressed) const {
    const Painter* painter = m_painters.find(entry.painter);
    if (!painter) {
        toolkit::toolError("line %d: unknown painter %s", entry.line, entry.painter.c_str());
        return std::nullopt;
    }
    toolkit::Image canvas(pixels(entry.width, m_scale), pixels(entry.height, m_scale));
    cairo_t* cr = cairo_create(canvas.surface());
    // Uses the rounded canvas size rather than m_scale, so the entry's units span the canvas
    // exactly: 51 units at 1.5 become 77 pixels, a factor of 77/51.
    cairo_scale(cr, static_cast<double>(canvas.width()) / entry.width, static_cast<double>(canvas.height()) / entry.height);
    const PaintJob job{entry, static_cast<double>(entry.width), static_cast<double>(entry.height), index,
                       static_cast<double>(index) / entry.count, pressed};
    const bool ok = (*painter)(toolkit::Pen(cr), job);
    // Cairo keeps the first error on its context, so one check after the painter covers all its
    // drawing; it must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        toolkit::toolError("line %d: drawing %s failed: %s", entry.line, entry.name.c_str(), cairo_status_to_string(status));
        return std::nullopt;
    }
    if (!ok) {
        toolkit::toolError("line %d: the painter %s cannot draw %s", entry.line, entry.painter.c_str(), entry.name.c_str());
        return std::nullopt;
    }
    return canvas;
}

std::optional<std::vector<RenderedFrame>> FrameRenderer::render(const ArtEntry& entry) const {
    std::vector<RenderedFrame> frames;
    const std::vector<std::string> names = entry.frameNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // A button's second name is its pressed picture. Only animations pass their frame number
        // on; other kinds paint with index 0.
        const bool pressed = entry.kind == ArtEntry::Kind::Button && i == 1;
        const int index = entry.kind == ArtEntry::Kind::Animation ? static_cast<int>(i) : 0;
        std::optional<toolkit::Image> canvas = paint(entry, index, pressed);
        if (!canvas) {
            return std::nullopt;
        }
        frames.push_back(cut(names[i], std::move(*canvas), entry));
    }
    return frames;
}

}  // namespace assetgen

/*
 * Renders the drawn frames of the catalogue at scales 1 and 2 and writes them all to a single PNG.
 * The work runs in stages: render everything, list labels and pictures in reading order, assign
 * positions row by row, then paint with cairo. The sheet's height is known only after placement,
 * so nothing is painted earlier. Later stages hold plain pointers into the vectors of earlier
 * ones, which must stay alive and unchanged until painting ends.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <vector>

#include "tools/assetgen/FrameRenderer.h"
#include "tools/assetgen/TitleFont.h"
#include "tools/common/FileIo.h"
#include "tools/common/Image.h"

namespace assetgen {

namespace {

constexpr int WIDTH = 8192;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 28;
constexpr int LABEL_CHAR = 10;

// In the flow of the sheet: an entry's label, followed by its frames' pictures.
struct Item {
    std::string label;
    const toolkit::Image* image = nullptr;  // null for a label
};

struct Placed {
    const Item* item;
    int x, y;
};

}  // namespace

bool ContactSheet::write(const ArtCatalogue& catalogue, const PainterRegistry& painters, const std::string& path) {
    const FrameRenderer standard(painters, 1.0);
    const FrameRenderer high(painters, 2.0);
    std::vector<std::vector<RenderedFrame>> rendered;
    std::vector<Item> items;
    for (const ArtEntry& entry : catalogue.entries()) {
        if (entry.kind == ArtEntry::Kind::Image) {
            continue;
        }
        std::optional<std::vector<RenderedFrame>> sd = standard.render(entry);
        std::optional<std::vector<RenderedFrame>> hd = high.render(entry);
        if (!sd || !hd) {
            return false;
        }
        rendered.push_back(std::move(*sd));
        rendered.push_back(std::move(*hd));
    }
    // Walks the catalogue again with the same skip as above, so r stays in step with the two
    // results stored per entry: the third drawn entry reads rendered[4] (scale 1) and rendered[5]
    // (scale 2).
    size_t r = 0;
    for (const ArtEntry& entry : catalogue.entries()) {
        if (entry.kind == ArtEntry::Kind::Image) {
            continue;
        }
        items.push_back({entry.name + "  (sheet " + entry.sheet + ", " + std::to_string(entry.width) + "x" +
                             std::to_string(entry.height) + ")",
                         nullptr});
        for (int scale = 0; scale < 2; ++scale, ++r) {
            for (const RenderedFrame& frame : rendered[r]) {
                items.push_back({"", &frame.image});
            }
        }
    }
    // Placed keeps addresses of elements in items, so nothing may be added to items from here on.
    std::vector<Placed> placed;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const Item& item : items) {
        const int w = item.image ? item.image->width() : static_cast<int>(item.label.size()) * LABEL_CHAR;
        const int h = item.image ? item.image->height() : LABEL_HEIGHT;
        // Starts a new row when the item and its right gap don't fit: at x = 8100 a width of 100
        // needs 8208, over 8192, so it moves to x = 8, below the tallest item of the row just
        // ended.
        if (x + w + GAP > WIDTH) {
            y += rowHeight + GAP;
            x = GAP;
            rowHeight = 0;
        }
        placed.push_back({&item, x, y});
        x += std::min(w, WIDTH) + GAP;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = y + rowHeight + GAP;
    toolkit::Image sheet(WIDTH, height);
    cairo_t* cr = cairo_create(sheet.surface());
    cairo_set_source_rgb(cr, 0.09, 0.09, 0.11);
    cairo_paint(cr);
    if (cairo_font_face_t* face = TitleFont::face()) {
        cairo_set_font_face(cr, face);
    }
    cairo_set_font_size(cr, 18);
    for (const Placed& p : placed) {
        if (!p.item->image) {
            cairo_set_source_rgb(cr, 0.85, 0.82, 0.7);
            // Cairo places text by its baseline, here 20 pixels below the top of the 28-pixel
            // label strip, which leaves room for descenders.
            cairo_move_to(cr, p.x, p.y + LABEL_HEIGHT - 8);
            cairo_show_text(cr, p.item->label.c_str());
            continue;
        }
        const int w = p.item->image->width(), h = p.item->image->height();
        // The checkerboard goes under the picture so that transparent areas show. Cells at the
        // right and bottom are cut to the picture: a width of 20 gives cells of 8, 8 and 4.
        for (int cy = 0; cy < h; cy += 8) {
            for (int cx = 0; cx < w; cx += 8) {
                const double shade = ((cx / 8 + cy / 8) % 2) ? 0.16 : 0.2;
                cairo_set_source_rgb(cr, shade, shade, shade + 0.02);
                cairo_rectangle(cr, p.x + cx, p.y + cy, std::min(8, w - cx), std::min(8, h - cy));
                cairo_fill(cr);
            }
        }
        cairo_set_source_surface(cr, p.item->image->surface(), p.x, p.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return toolkit::makeParentFolders(path) && sheet.writePng(path);
}

}  // namespace assetgen

/*
 * Renders entries through a registry of two test painters and checks what comes back: the pixels
 * kept, their place in the source, the source size and the offset, or no frames at all. Both tests
 * build their entries with the same helper, so the expected numbers follow from a block at (4, 2)
 * on a 40 x 20 canvas.
 */
#include "tools/assetgen/FrameRenderer.h"

#include <gtest/gtest.h>

#include "tests/tools/ToolErrors.h"

namespace {

using assetgen::ArtEntry;
using assetgen::FrameRenderer;
using assetgen::PainterRegistry;

// Fills a 10 x 4 block whose top-left corner is at (x, y) on a 40 x 20 canvas.
PainterRegistry blockPainter() {
    PainterRegistry registry;
    registry.add("block", [](const toolkit::Pen& pen, const assetgen::PaintJob& job) {
        cairo_rectangle(pen.cr(), job.entry.number("x"), job.entry.number("y"), 10, 4);
        pen.fill({1, 1, 1, 1});
        return true;
    });
    // A registered painter can still fail by returning false, which must end like an unknown name:
    // no frames and one reported error.
    registry.add("refuse", [](const toolkit::Pen&, const assetgen::PaintJob&) { return false; });
    return registry;
}

ArtEntry entry(const std::string& painter, bool trim, bool piece) {
    ArtEntry e;
    e.name = "a.png";
    e.width = 40;
    e.height = 20;
    e.painter = painter;
    e.params = {{"x", "4"}, {"y", "2"}};
    e.trim = trim;
    e.piece = piece;
    return e;
}

TEST(FrameRendererTest, TrimmingKeepsTheVisiblePartAndItsPlace) {
    struct Case {
        bool trim, piece;
        double scale;
        toolkit::PixelRect stored;  // size of the stored pixels, and their place in the source
        int sourceWidth, sourceHeight;
        double offsetX, offsetY;
    };
    // Offsets are in scaled pixels with y upwards. At scale 2 the block's centre is (18, 8)
    // against the canvas centre (40, 20), hence -22 and 12. A piece keeps the offset of the
    // trimmed frame but gives the block's own 10 x 4 as its source size.
    const Case cases[] = {
        {false, false, 1, {0, 0, 40, 20}, 40, 20, 0, 0},
        {false, false, 2, {0, 0, 80, 40}, 80, 40, 0, 0},
        // Block centre (9, 4) against the canvas centre (20, 10): 11 left, 6 up.
        {true, false, 1, {4, 2, 10, 4}, 40, 20, -11, 6},
        {true, false, 2, {8, 4, 20, 8}, 80, 40, -22, 12},
        {false, true, 1, {0, 0, 10, 4}, 10, 4, -11, 6},
    };
    const PainterRegistry registry = blockPainter();
    for (const Case& c : cases) {
        const auto frames = FrameRenderer(registry, c.scale).render(entry("block", c.trim, c.piece));
        ASSERT_TRUE(frames);
        ASSERT_EQ(frames->size(), 1u);
        const assetgen::RenderedFrame& f = frames->front();
        EXPECT_EQ(f.image.width(), c.stored.width);
        EXPECT_EQ(f.image.height(), c.stored.height);
        EXPECT_EQ(f.sourceColorRect, c.stored);
        EXPECT_EQ(f.sourceWidth, c.sourceWidth);
        EXPECT_EQ(f.sourceHeight, c.sourceHeight);
        EXPECT_DOUBLE_EQ(f.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(f.offsetY, c.offsetY);
    }
}

TEST(FrameRendererTest, UnknownOrRefusingPaintersGiveNoFrames) {
    const PainterRegistry registry = blockPainter();
    const FrameRenderer renderer(registry, 1);
    testsupport::ToolErrors errors;
    EXPECT_FALSE(renderer.render(entry("missing", false, false)));
    EXPECT_FALSE(renderer.render(entry("refuse", false, false)));
    EXPECT_EQ(errors.lines().size(), 2u);
}

}  // namespace

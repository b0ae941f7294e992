/*
 * Packs blank or hand-painted frames and checks the placements: areas that stay apart, page
 * limits, a layout free of input order, the refusal of a frame that cannot fit, and the pixels
 * composed for a repeating frame. The checks work on the area a frame claims, which is more than
 * its stored rectangle.
 */
#include "tools/assetgen/SheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/ToolErrors.h"

namespace {

using assetgen::RenderedFrame;
using assetgen::SheetPacker;
using assetgen::SheetPage;

RenderedFrame frame(const std::string& name, int w, int h, bool repeat = false) {
    RenderedFrame f(name, toolkit::Image(w, h));
    f.sourceWidth = w;
    f.sourceHeight = h;
    // The colour rectangle covers the whole image, so nothing counts as trimmed.
    f.sourceColorRect = {0, 0, w, h};
    f.repeat = repeat;
    return f;
}

// "f0", "f1", ...
std::string numbered(int i) {
    std::string name = "f";
    name += std::to_string(i);
    return name;
}

bool overlaps(const toolkit::PixelRect& a, const toolkit::PixelRect& b) {
    // The strict comparisons let areas that merely share an edge count as apart: one from x 0 to
    // 10 and one starting at x 10 do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A frame's area on the page, with its padding and (for a repeating frame) its copy.
toolkit::PixelRect claimed(const SheetPage::Placement& p, int padding) {
    // The padding goes around the frame and its copy together, not around each. A repeating frame
    // 30 wide with padding 2 claims 2 * 30 + 4 = 64.
    const int width = p.rect.width * (p.frame->repeat ? 2 : 1);
    return {p.rect.x - padding, p.rect.y - padding, width + 2 * padding, p.rect.height + 2 * padding};
}

// Clearing the lowest set bit leaves zero just for a single bit. Zero would pass that test too, so
// it is excluded first.
bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

TEST(SheetPackerTest, FramesLieApartWithinPowerOfTwoPagesAndSpillOntoMorePages) {
    std::vector<RenderedFrame> frames;
    for (int i = 0; i < 40; ++i) {
        // The sizes vary but are the same in every run. The widest claim is frame 7, a repeating
        // one: 30 + 259 % 90 = 109, doubled to 218, plus 4 of padding makes 222, which still fits
        // a page of 256.
        frames.push_back(frame(numbered(i), 30 + (i * 37) % 90, 20 + (i * 53) % 70, i % 7 == 0));
    }
    const int padding = 2;
    const std::vector<SheetPage> pages = SheetPacker(256, padding).pack(frames);
    // With a single page the spill onto further pages would go untested.
    ASSERT_GT(pages.size(), 1u);
    size_t placed = 0;
    for (const SheetPage& page : pages) {
        EXPECT_TRUE(powerOfTwo(page.width) && powerOfTwo(page.height));
        EXPECT_LE(page.width, 256);
        EXPECT_LE(page.height, 256);
        for (size_t i = 0; i < page.placements.size(); ++i) {
            const toolkit::PixelRect a = claimed(page.placements[i], padding);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.width, page.width);
            EXPECT_LE(a.y + a.height, page.height);
            for (size_t j = i + 1; j < page.placements.size(); ++j) {
                EXPECT_FALSE(overlaps(a, claimed(page.placements[j], padding)))
                    << page.placements[i].frame->name << " and " << page.placements[j].frame->name;
            }
        }
        placed += page.placements.size();
    }
    // A dropped frame would pass the overlap and bounds checks, so the total has to be compared as
    // well.
    EXPECT_EQ(placed, frames.size());
}

TEST(SheetPackerTest, LayoutDoesNotDependOnTheOrderFramesArrive) {
    std::vector<RenderedFrame> forward, backward;
    for (int i = 0; i < 12; ++i) {
        forward.push_back(frame(numbered(i), 10 + i * 3, 40 - i));
    }
    for (int i = 11; i >= 0; --i) {
        backward.push_back(frame(numbered(i), 10 + i * 3, 40 - i));
    }
    const auto a = SheetPacker(128, 1).pack(forward);
    const auto b = SheetPacker(128, 1).pack(backward);
    ASSERT_EQ(a.size(), b.size());
    for (size_t p = 0; p < a.size(); ++p) {
        ASSERT_EQ(a[p].placements.size(), b[p].placements.size());
        for (size_t i = 0; i < a[p].placements.size(); ++i) {
            // The two runs were given separate frame objects, so they are matched by name.
            EXPECT_EQ(a[p].placements[i].frame->name, b[p].placements[i].frame->name);
            EXPECT_EQ(a[p].placements[i].rect, b[p].placements[i].rect);
        }
    }
}

TEST(SheetPackerTest, AFrameLargerThanAPageIsRefused) {
    std::vector<RenderedFrame> frames;
    frames.push_back(frame("small", 10, 10));
    frames.push_back(frame("ray", 70, 10, true));  // 140 wide with its copy
    testsupport::ToolErrors errors;
    // One frame that cannot fit fails the whole call, and "small" is not placed either. Without
    // its copy "ray" would claim 70 + 4 = 74 and fit in 128.
    EXPECT_TRUE(SheetPacker(128, 2).pack(frames).empty());
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("ray"), std::string::npos);
}

TEST(SheetPackerTest, TheRepeatedCopyFollowsTheFrameOnTheTexture) {
    toolkit::Image pixels(4, 2);
    pixels.setPixel(0, 0, 0xff112233);
    pixels.setPixel(3, 1, 0xff445566);
    RenderedFrame ray("ray", std::move(pixels));
    ray.repeat = true;
    std::vector<RenderedFrame> frames;
    frames.push_back(std::move(ray));
    const auto pages = SheetPacker(64, 2).pack(frames);
    ASSERT_EQ(pages.size(), 1u);
    // The rectangle covers the frame alone, 4 wide, so its copy starts at r.x + 4 and the pixel at
    // (3, 1) appears again at r.x + 7, r.y + 1.
    const toolkit::PixelRect r = pages[0].placements[0].rect;
    const toolkit::Image texture = SheetPacker::compose(pages[0]);
    EXPECT_EQ(texture.pixel(r.x, r.y), 0xff112233u);
    EXPECT_EQ(texture.pixel(r.x + 4, r.y), 0xff112233u);
    EXPECT_EQ(texture.pixel(r.x + 7, r.y + 1), 0xff445566u);
    // Extruded one pixel past the copy's right edge.
    EXPECT_EQ(texture.pixel(r.x + 8, r.y + 1), 0xff445566u);
}

}  // namespace

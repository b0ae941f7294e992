// Painters of whole pictures: the sky behind every screen, the maker's logo, the blank texture
// and the pack pictures that the end-of-level screen uncovers.
#include <cmath>
#include <cstdlib>

#include "tools/assetgen/PainterRegistry.h"
#include "tools/common/Image.h"
#include "tools/common/Noise.h"
#include "tools/common/Palette.h"
#include "tools/common/Rng.h"
#include "tools/common/SpaceArt.h"
#include "tools/common/Sphere.h"
#include "tools/common/ToolLog.h"

namespace assetgen {

using toolkit::Colour;
using toolkit::Pen;
using toolkit::SpaceArt;
namespace palette = toolkit::palette;

namespace {

// Nebula clouds from wrapping noise, painted at low resolution (they are soft) and scaled up.
void nebula(const Pen& pen, double width, double height, uint64_t seed, double strength) {
    const int side = 256;
    toolkit::Image clouds(side, side);
    const toolkit::Noise noise(seed, 8);
    uint32_t* pixels = clouds.pixels();
    const int row = clouds.rowWords();
    const Colour tints[] = {palette::nebulaBlue, palette::nebulaRose, palette::nebulaTeal};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The picture spans 0 to 8 in noise units, the same 8 that the noise is built with.
            // The hue below is sampled at half that scale and shifted, so colour changes more
            // slowly than density and doesn't follow it.
            const double u = 8.0 * x / side, v = 8.0 * y / side;
            // Noise up to 0.38 leaves clear sky; the rest is stretched to 0 to 1 and bent so that
            // thin cloud gets thinner. A value of 0.69 becomes 0.5, then about 0.33, and with a
            // strength of 0.55 an alpha near 0.18.
            const double density = std::pow(std::max(0.0, noise.fractal(u, v, 5) - 0.38) / 0.62, 1.6);
            // The factor stays just under 3 so that a noise value of 1 still gives index 2, the
            // last tint. The whole part picks a tint and the fraction blends into the next,
            // wrapping round: 2.5 is half teal, half blue.
            const double hue = noise.fractal(u * 0.5 + 3.7, v * 0.5 + 1.3, 3) * 2.999;
            const int i = static_cast<int>(hue);
            const Colour c = tints[i].mix(tints[(i + 1) % 3], hue - i);
            const double a = std::min(1.0, density * strength);
            // Cairo's ARGB pixels hold colour already multiplied by alpha. The brightened channel
            // is limited to 1 before that multiplication, so it can't exceed the alpha, which
            // would make the pixel invalid.
            auto ch = [&](double value) { return static_cast<uint32_t>(std::min(1.0, value) * a * 255 + 0.5); };
            pixels[y * row + x] = (static_cast<uint32_t>(a * 255 + 0.5) << 24) | (ch(c.r * 1.6) << 16) |
                                  (ch(c.g * 1.6) << 8) | ch(c.b * 1.6);
        }
    }
    // Cairo has to be told about pixels written behind its back before the surface is used as a
    // source.
    clouds.markDirty();
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_scale(cr, width / side, height / side);
    cairo_set_source_surface(cr, clouds.surface(), 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface is the
    // source; setting another source would lose it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The seed fixes the whole field. All stars draw from one sequence, so an added or removed draw
// moves every star after it.
void starField(const Pen& pen, double width, double height, uint64_t seed, int count) {
    toolkit::Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, width), y = rng.range(0, height);
        // About 8% of the stars are large. The two ranges leave a gap between 3 and 5, so the test
        // against 4 below separates sparkles from plain dots cleanly.
        const double size = rng.uniform() < 0.08 ? rng.range(5, 10) : rng.range(1.2, 3);
        const Colour c = Colour::hex(rng.below(3) == 0 ? 0xc7e4fd : 0xffffff, rng.range(0.25, 0.9));
        if (size > 4) {
            SpaceArt::sparkle(pen, x, y, size, c);
        } else {
            pen.circle(x, y, size / 2);
            pen.fill(c);
        }
    }
}

// The opaque gradient goes first and covers the whole canvas; glows, clouds and stars are then
// laid over it.
bool background(const Pen& pen, const PaintJob& job) {
    cairo_t* cr = pen.cr();
    const double w = job.width, h = job.height;
    cairo_rectangle(cr, 0, 0, w, h);
    pen.verticalGradient(0, h, palette::spaceNavy, palette::spaceDeep);
    pen.glow(w * 0.3, h * 0.25, w * 0.7, palette::spaceViolet.withAlpha(0.6));
    pen.glow(w * 0.75, h * 0.8, w * 0.6, palette::nebulaBlue.withAlpha(0.35));
    nebula(pen, w, h, 0xB6, 0.55);
    // One star per 2500 square units, so a sky of 1000 x 500 gets 200 and the density is the same
    // at any size.
    starField(pen, w, h, 0x57A45, static_cast<int>(w * h / 2500));
    return true;
}

// The maker's logo: a ringed planet with a trail of three stars; the loading bar uncovers it
// from left to right.
bool logo(const Pen& pen, const PaintJob& job) {
    const double w = job.width, h = job.height;
    const double r = h * 0.3, cx = h * 0.55, cy = h / 2;
    pen.glow(cx, cy, r * 1.8, palette::nebulaBlue.withAlpha(0.7));
    cairo_t* cr = pen.cr();
    // The ring passes behind the planet above its middle and in front of it below.
    auto ringHalf = [&](bool back) {
        pen.halfEllipse(cx, cy, r * 1.7, r * 0.45, -0.3, back);
        pen.stroke(palette::sunGold, h * 0.035);
    };
    ringHalf(true);
    toolkit::Sphere::paint(pen, cx, cy, r, {toolkit::SurfaceKind::Storm, 3, false, Colour::hex(0x9ad0ff, 0.6)}, 0.3);
    ringHalf(false);
    // The trail runs from 1.8 radii right of the planet, at 1.09 h, to 0.95 of the width, so the
    // canvas must be wider than about 1.15 times its height for it to have any length.
    cairo_rectangle(cr, cx + r * 1.8, cy - h * 0.015, w * 0.95 - cx - r * 1.8, h * 0.03);
    pen.linearFill(cx + r * 1.8, 0, w * 0.95, 0, {{0, {1, 0.84, 0.3, 0.9}}, {1, {1, 0.84, 0.3, 0.1}}});
    for (int i = 0; i < 3; ++i) {
        // The stars sit at 20%, 53% and 86% of the trail and shrink from 0.5 to 0.3 of the height.
        const double x = cx + r * 1.8 + (w * 0.95 - cx - r * 1.8) * (0.2 + 0.33 * i);
        SpaceArt::sparkle(pen, x, cy, h * (0.5 - 0.1 * i), Colour::hex(0xfff3c4));
    }
    return true;
}

bool blank(const Pen& pen, const PaintJob& job) {
    cairo_rectangle(pen.cr(), 0, 0, job.width, job.height);
    pen.fill(Colour::hex(0xffffff));
    return true;
}

// A pack's picture: a body of the solar system on its own patch of sky. neutral=1 takes the
// surface's grey form, which tint (hex RGB) then colours.
bool packPicture(const Pen& pen, const PaintJob& job) {
    toolkit::SurfaceKind kind;
    // kind has no value until the name is recognised, so an unknown body has to end the painting
    // here.
    if (!toolkit::Sphere::kindFromName(job.entry.text("body"), kind)) {
        return false;
    }
    cairo_t* cr = pen.cr();
    const double s = job.width, c = s / 2;
    cairo_rectangle(cr, 0, 0, s, s);
    pen.verticalGradient(0, s, palette::spaceNavy, palette::spaceDeep);
    const uint64_t seed = static_cast<uint64_t>(job.entry.number("seed", 1));
    nebula(pen, s, s, seed, 0.5);
    // One seed steers clouds, surface and stars; the multiplier gives the stars a sequence of
    // their own.
    starField(pen, s, s, seed * 31, 60);
    const bool ringed = job.entry.number("ring") != 0;
    // A ringed body is smaller so that the ring, reaching 0.46 of the side, stands well clear of
    // it.
    const double radius = ringed ? s * 0.27 : s * 0.34;
    const Colour ringColour = Colour::hex(0xe8d7b0, 0.85);
    auto ringHalf = [&](bool back) {
        pen.halfEllipse(c, c, s * 0.46, s * 0.11, -0.3, back);
        pen.stroke(ringColour, s * 0.035);
    };
    if (ringed) ringHalf(true);
    pen.glow(c, c, radius * 1.25, Colour::hex(0x8fd3ff, 0.35));
    toolkit::SphereLook look{kind, seed, job.entry.number("neutral") != 0, Colour::hex(0x9fd8ff, 0.5)};
    // A missing tint is white. Text that isn't hexadecimal is read as 0, which is black.
    look.tint = Colour::hex(static_cast<uint32_t>(std::strtoul(job.entry.text("tint", "ffffff").c_str(), nullptr, 16)));
    toolkit::Sphere::paint(pen, c, c, radius, look, 0.15);
    if (ringed) ringHalf(false);
    return true;
}

}  // namespace

void addPicturePainters(PainterRegistry& registry) {
    registry.add("background", background);
    registry.add("logo", logo);
    registry.add("blank", blank);
    registry.add("pack_picture", packPicture);
}

}  // namespace assetgen

// Painters of the menus: the home header, the title, the pack planets and what orbits them,
// stars and shooting stars, and the other games' badges.
#include <cmath>
#include <cstring>
#include <string>

#include "tools/assetgen/PainterRegistry.h"
#include "tools/assetgen/TitleFont.h"
#include "tools/common/Palette.h"
#include "tools/common/Rng.h"
#include "tools/common/SpaceArt.h"
#include "tools/common/Sphere.h"

namespace assetgen {

using toolkit::Colour;
using toolkit::Pen;
using toolkit::SpaceArt;
namespace palette = toolkit::palette;

namespace {

// titleLetterPath joins the two strings into one seven-letter word, so lamp i is letter 2 + i of
// it. title loops over five lamps and accepts the digits 0 to 4 as literals, so a lamp word of
// another length needs those changed as well.
constexpr const char* TITLE_PLAIN = "LU";
constexpr const char* TITLE_LAMPS = "MARCH";

// Strokes one half of the ring as three nested ellipses at 1.0, 0.91 and 0.82 of the radii, the
// middle one fainter and thinner so that it reads as a gap. Callers draw the back half, then the
// sphere, then the front half; any other order breaks the illusion that the ring passes round the
// planet.
void ring(const Pen& pen, double cx, double cy, double rx, double ry, double tilt, bool backHalf, const Colour& c,
          double width) {
    for (int band = 0; band < 3; ++band) {
        const double k = 1.0 - band * 0.09;
        pen.halfEllipse(cx, cy, rx * k, ry * k, tilt, backHalf);
        pen.stroke(c.faded(band == 1 ? 0.55 : 0.9), width * (band == 1 ? 0.6 : 1.0));
    }
}

// The home screen's header: a nebula over a large ringed planet rising from below; its lower
// part, where the screen's content may lie over it, fades out.
bool homeHeader(const Pen& pen, const PaintJob& job) {
    cairo_t* cr = pen.cr();
    const double w = job.width, h = job.height;
    // Everything up to the matching pop is drawn into a group, so that a single mask can fade the
    // finished picture as a whole instead of each glow, star and ring by itself.
    cairo_push_group(cr);
    pen.glow(w * 0.25, h * 0.3, w * 0.55, palette::nebulaRose.withAlpha(0.55));
    pen.glow(w * 0.8, h * 0.2, w * 0.5, palette::nebulaTeal.withAlpha(0.6));
    pen.glow(w * 0.55, h * 0.55, w * 0.6, palette::nebulaBlue.withAlpha(0.5));
    // The fixed seed repeats the same stars at every run, so the picture doesn't change between
    // builds.
    toolkit::Rng rng(0x40AE);
    for (int i = 0; i < 70; ++i) {
        SpaceArt::sparkle(pen, rng.range(0, w), rng.range(0, h * 0.7), rng.range(3, 10),
                          Colour::hex(i % 3 ? 0xffffff : 0xc7e4fd, rng.range(0.3, 0.9)));
    }
    // The centre lies below the canvas: with h = 100 it is at y = 108 and the radius is 50, so the
    // planet's top edge is at 58 and only its cap shows.
    const double px = w * 0.6, py = h * 1.08, pr = h * 0.5;
    ring(pen, px, py, pr * 1.75, pr * 0.3, -0.1, true, palette::beige.withAlpha(0.6), h * 0.016);
    pen.glow(px, py, pr * 1.2, Colour::hex(0x5fb0ff, 0.45));
    toolkit::Sphere::paint(pen, px, py, pr, {toolkit::SurfaceKind::Storm, 0x40AE, false, Colour::hex(0x9fdcff, 0.8), 0.55},
                           0.62);
    ring(pen, px, py, pr * 1.75, pr * 0.3, -0.1, false, palette::beige.withAlpha(0.8), h * 0.016);
    cairo_pop_group_to_source(cr);
    // Only the alpha of these stops counts in a mask: opaque down to 72% of the height, then
    // falling to nothing at the bottom edge. The popped group is the source that the mask lets
    // through.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.72, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    return true;
}

// Draws an ornamental divider without any text: a thin bar that is solid from 42% to 58% of the
// width and clear at both ends, a stud on each side of the middle, and last a sun over the bar's
// centre.
bool subtitle(const Pen& pen, const PaintJob& job) {
    const double w = job.width, h = job.height, cy = h / 2;
    const Colour c = palette::beige;
    cairo_rectangle(pen.cr(), 0, cy - h * 0.04, w, h * 0.08);
    pen.linearFill(0, 0, w, 0, {{0, c.withAlpha(0)}, {0.42, c}, {0.58, c}, {1, c.withAlpha(0)}});
    for (double x : {w * 0.36, w * 0.64}) {
        pen.circle(x, cy, h * 0.1);
        pen.fillPreserve(palette::panelLight);
        pen.stroke(palette::beige, h * 0.05);
    }
    SpaceArt::sun(pen, w / 2, cy, h * 0.95, 0);
    return true;
}

// The title: "LU" followed by five lamps spelling "MARCH", on one line. Every part is drawn on
// the same canvas, so the parts line up when the game stacks them on one point.
struct TitleLayout {
    double letterSize;
    double baseline;
};

// Both values depend on the height alone, for example 66 and 124 for a height of 200. Parts of the
// title only line up when they are painted on canvases of equal size, since the width takes part
// in centring the word.
TitleLayout titleLayout(const PaintJob& job) { return {job.height * 0.33, job.height * 0.62}; }

// Sets the path of one letter of the whole word (the plain part's letters first, then the lamps').
bool titleLetterPath(const Pen& pen, const PaintJob& job, size_t index) {
    cairo_t* cr = pen.cr();
    // Without the font no path is set, and the callers pass the failure on before they copy or
    // paint anything.
    cairo_font_face_t* face = TitleFont::face();
    if (!face) {
        return false;
    }
    const TitleLayout layout = titleLayout(job);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, layout.letterSize);
    // The whole word is measured for every letter, whichever part is being painted; that is what
    // gives a letter the same x in each picture. index must be below the word's length, because it
    // is used unchecked further down.
    const std::string letters = std::string(TITLE_PLAIN) + TITLE_LAMPS;
    const double gap = layout.letterSize * 0.06;
    // Starting at minus one gap cancels the gap that the loop adds after the last letter: seven
    // letters end up with six gaps, and the word is centred exactly.
    double total = -gap;
    std::vector<double> widths;
    for (char c : letters) {
        cairo_text_extents_t e;
        const char text[2] = {c, 0};
        cairo_text_extents(cr, text, &e);
        // The advance, not the inked width, is what moves the pen on from letter to letter, so
        // narrow and wide letters keep their natural spacing.
        widths.push_back(e.x_advance);
        total += e.x_advance + gap;
    }
    double x = (job.width - total) / 2;
    // Steps over the letters before the wanted one: for index 2 that is two widths and two gaps.
    for (size_t i = 0; i < index; ++i) {
        x += widths[i] + gap;
    }
    const char text[2] = {letters[index], 0};
    // Drops whatever path is left from earlier drawing, which would otherwise be painted together
    // with the letter.
    cairo_new_path(cr);
    cairo_move_to(cr, x, layout.baseline);
    cairo_text_path(cr, text);
    return true;
}

bool titlePlain(const Pen& pen, const PaintJob& job) {
    cairo_t* cr = pen.cr();
    const double size = titleLayout(job).letterSize;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t i = 0; i < std::strlen(TITLE_PLAIN); ++i) {
        if (!titleLetterPath(pen, job, i)) {
            return false;
        }
        // Each pass uses up the current path, so a copy is kept and appended again. The order
        // matters: the wide dark outline lies undermost, the thinner rim over it, and the fill
        // comes last to hide the inner half of both strokes.
        cairo_path_t* path = cairo_copy_path(cr);
        for (int pass = 0; pass < 3; ++pass) {
            cairo_new_path(cr);
            cairo_append_path(cr, path);
            if (pass == 0) pen.stroke(palette::inkShadow.withAlpha(0.8), size * 0.08);
            else if (pass == 1) pen.stroke(palette::rim.withAlpha(0.6), size * 0.04);
            else pen.fill(Colour::hex(0xdfe9ff));
        }
        cairo_path_destroy(path);
    }
    return true;
}

// index counts the lamps only, 0 to 4, and is moved past the plain letters here. Lit and unlit
// forms share the same outline, so a lit lamp lands exactly on its unlit one.
bool titleLetter(const Pen& pen, const PaintJob& job, int index, bool lit) {
    cairo_t* cr = pen.cr();
    const double size = titleLayout(job).letterSize;
    if (!titleLetterPath(pen, job, std::strlen(TITLE_PLAIN) + index)) {
        return false;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    auto again = [&] {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (lit) {
        // The halo is built from four overlapping strokes, widest first, at 0.20, 0.15, 0.10 and
        // 0.05 of the letter size. Their thin alphas add up towards the outline: 0.12 once at the
        // outer edge, about 0.40 where all four overlap.
        for (int i = 4; i >= 1; --i) {
            again();
            pen.stroke(palette::sunOrange.withAlpha(0.12), size * 0.05 * i);
        }
        again();
        const double baseline = titleLayout(job).baseline;
        // The gradient is anchored to the baseline and reaches three quarters of the letter size
        // upwards, so all lamps are shaded alike. The path is preserved because the bright edge is
        // stroked on it next.
        pen.linearFillPreserve(0, baseline - size * 0.75, 0, baseline,
                               {{0, palette::sunCore}, {1, palette::sunGold}});
        pen.stroke(Colour::hex(0xfff1b0), size * 0.015);
    } else {
        // An unlit lamp has no halo, just a dark outline under a nearly opaque panel fill and a
        // rim.
        again();
        pen.stroke(palette::inkShadow.withAlpha(0.8), size * 0.08);
        again();
        pen.fillPreserve(palette::panelLight.withAlpha(0.9));
        pen.stroke(palette::rim.withAlpha(0.85), size * 0.025);
    }
    cairo_path_destroy(path);
    return true;
}

// The entry's "part" picks the picture: the plain letters, all lamps unlit, the whole word, or one
// lit lamp by its digit, so "2" paints the R. Any other value, a missing one included, fails.
bool title(const Pen& pen, const PaintJob& job) {
    const std::string part = job.entry.text("part");
    if (part == "plain") {
        return titlePlain(pen, job);
    }
    if (part == "off") {
        for (int i = 0; i < 5; ++i) {
            if (!titleLetter(pen, job, i, false)) return false;
        }
        return true;
    }
    if (part == "whole") {
        if (!titlePlain(pen, job)) return false;
        for (int i = 0; i < 5; ++i) {
            // Each lamp is painted unlit and then lit on top, which gives the same layers as
            // stacking the separate pictures.
            if (!titleLetter(pen, job, i, false) || !titleLetter(pen, job, i, true)) return false;
        }
        return true;
    }
    if (part.size() == 1 && part[0] >= '0' && part[0] <= '4') {
        return titleLetter(pen, job, part[0] - '0', true);
    }
    return false;
}

// The pack planets: light, neutral surfaces that the game tints with each pack's colour.
bool packPlanet(const Pen& pen, const PaintJob& job) {
    // A missing style becomes -1 and is turned down by the range check below, which also keeps the
    // index within the table of eight kinds.
    const int style = static_cast<int>(job.entry.number("style", -1));
    static const toolkit::SurfaceKind kinds[] = {toolkit::SurfaceKind::Terran, toolkit::SurfaceKind::Banded,
                                                 toolkit::SurfaceKind::Cratered, toolkit::SurfaceKind::Icy,
                                                 toolkit::SurfaceKind::Lava, toolkit::SurfaceKind::Desert,
                                                 toolkit::SurfaceKind::Storm, toolkit::SurfaceKind::Banded};
    if (style < 0 || style > 7) {
        return false;
    }
    const double w = job.width, c = w / 2;
    // Styles 1 and 7 share the banded surface and the ring; they differ in seed, tilt and the last
    // argument to the sphere. The ringed planets are smaller to leave room for a ring that reaches
    // 0.49 of the width from the centre.
    const bool ringed = style == 1 || style == 7;
    const double radius = ringed ? w * 0.33 : w * 0.43;
    toolkit::SphereLook look{kinds[style], static_cast<uint64_t>(100 + style), true, Colour::hex(0xffffff, 0.5)};
    const Colour ringColour = Colour::hex(0xf4f4f4, 0.85);
    const double tilt = style == 1 ? -0.35 : 0.3;
    if (ringed) ring(pen, c, c, w * 0.49, w * 0.12, tilt, true, ringColour, w * 0.025);
    pen.glow(c, c, radius * 1.13, Colour::hex(0xffffff, 0.3));
    toolkit::Sphere::paint(pen, c, c, radius, look, 0.05 * style);
    if (ringed) ring(pen, c, c, w * 0.49, w * 0.12, tilt, false, ringColour, w * 0.025);
    return true;
}

// Something circling a pack planet: behind it at the start, in front from 1/6 to 5/6 of the run
// (the game swaps its depth at those points, so it is clear of the planet there).
bool orbiter(const Pen& pen, const PaintJob& job) {
    const std::string kind = job.entry.text("kind");
    if (kind != "satellite" && kind != "rocket") {
        return false;
    }
    cairo_t* cr = pen.cr();
    const double c = job.width / 2;
    const double theta = 2 * M_PI * job.t;
    // The orbit stays close to the planet (its disc is 0.43 of the planet's picture, two thirds
    // of this canvas): the list leaves room for it beside the planets at its edges.
    const double rx = job.width * 0.34, ry = job.width * 0.12, tilt = -0.22;
    // At t = 0 the object is at the top of the ellipse, at 0.25 on the right, at 0.5 at the bottom
    // in front. At 1/6 it is 0.30 of the width from the centre, just outside the planet's edge at
    // 0.287, which is why the depth can be swapped there.
    const double ox = rx * std::sin(theta), oy = -ry * std::cos(theta);
    const double x = c + ox * std::cos(tilt) - oy * std::sin(tilt);
    const double y = c + ox * std::sin(tilt) + oy * std::cos(tilt);
    // Scales the object from 0.6 at the back (t = 0) to 1.0 at the front (t = 0.5). All its
    // measures are multiples of s, so line widths shrink along with it.
    const double depth = 0.8 - 0.2 * std::cos(theta);
    const double s = job.width * 0.06 * depth;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (kind == "satellite") {
        cairo_rotate(cr, tilt + 0.4 * std::sin(theta));
        for (int side = -1; side <= 1; side += 2) {
            // The two panels mirror each other: the right one spans 0.55 s to 1.75 s, the left one
            // -1.75 s to -0.55 s. The body is painted after them and covers the inner ends of the
            // struts.
            pen.roundedRect(side > 0 ? s * 0.55 : -s * 1.75, -s * 0.32, s * 1.2, s * 0.64, s * 0.08);
            pen.fillPreserve(Colour::hex(0x2d5fb8));
            pen.stroke(Colour::hex(0xbcd4ff), s * 0.08);
            cairo_move_to(cr, side * s * 0.5, 0);
            cairo_line_to(cr, side * s * 0.55, 0);
            pen.stroke(Colour::hex(0xbcd4ff), s * 0.1);
        }
        pen.roundedRect(-s * 0.5, -s * 0.45, s, s * 0.9, s * 0.12);
        pen.fillPreserve(palette::sunGold);
        pen.stroke(Colour::hex(0x8a5a1c), s * 0.08);
        pen.circle(0, -s * 0.75, s * 0.25);
        pen.stroke(Colour::hex(0xeaf0ff), s * 0.1);
        // The lamp is lit for four frames out of eight, so the blinking only runs on evenly over
        // the loop's end when the frame count is a multiple of eight.
        if (job.index % 8 < 4) pen.glow(0, -s * 0.75, s * 0.35, palette::error);
    } else {
        // Along the direction of travel (the derivative of the orbit).
        const double dx = rx * std::cos(theta), dy = ry * std::sin(theta);
        const double vx = dx * std::cos(tilt) - dy * std::sin(tilt);
        const double vy = dx * std::sin(tilt) + dy * std::cos(tilt);
        cairo_rotate(cr, std::atan2(vy, vx));
        // Varies between 0.6 and 1.0, which puts the outer flame's tip 1.36 s to 1.8 s behind the
        // centre. The flames and fins come before the hull, which covers their front ends.
        const double flicker = 0.8 + 0.2 * std::sin(job.index * 2.3);
        pen.polygon({{-s * 0.7, -s * 0.22}, {-s * (0.7 + 1.1 * flicker), 0}, {-s * 0.7, s * 0.22}});
        pen.fill(palette::sunOrange.withAlpha(0.9));
        pen.polygon({{-s * 0.7, -s * 0.12}, {-s * (0.7 + 0.6 * flicker), 0}, {-s * 0.7, s * 0.12}});
        pen.fill(palette::sunCore);
        pen.polygon({{-s * 0.75, -s * 0.55}, {-s * 0.35, -s * 0.25}, {-s * 0.35, s * 0.25}, {-s * 0.75, s * 0.55}});
        pen.fill(palette::error);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.75, -s * 0.28);
        cairo_line_to(cr, s * 0.35, -s * 0.28);
        cairo_curve_to(cr, s * 0.75, -s * 0.28, s * 1.0, 0, s * 1.05, 0);
        cairo_curve_to(cr, s * 1.0, 0, s * 0.75, s * 0.28, s * 0.35, s * 0.28);
        cairo_line_to(cr, -s * 0.75, s * 0.28);
        cairo_close_path(cr);
        pen.fillPreserve(Colour::hex(0xeef2ff));
        pen.stroke(Colour::hex(0x5a6a90), s * 0.07);
        pen.circle(s * 0.2, 0, s * 0.13);
        pen.fill(palette::action);
    }
    cairo_restore(cr);
    return true;
}

bool star(const Pen& pen, const PaintJob& job) {
    SpaceArt::sparkle(pen, job.width / 2, job.height / 2, job.width, Colour::hex(0xffffff));
    return true;
}

// A shooting star crossing its frame from left to right, growing a tail and fading at the end.
bool shootingStar(const Pen& pen, const PaintJob& job) {
    cairo_t* cr = pen.cr();
    // The loop phase job.t stops short of 1, but this flight has to finish: with 10 frames the
    // last one has job.t = 0.9 and t = 1 here. A single frame counts as the end of the flight and
    // avoids dividing by zero.
    const double t = job.entry.count > 1 ? static_cast<double>(job.index) / (job.entry.count - 1) : 1;
    const double w = job.width, cy = job.height / 2;
    // The head travels from 0.12 to 0.92 of the width, while the tail grows from 0.1 to its limit
    // of 0.45 at about t = 0.58. At the start the tail's tip is at 0.02, still inside the frame.
    const double head = w * (0.12 + 0.8 * t);
    const double tail = w * std::min(0.45, 0.1 + 0.6 * t);
    // The first factor fades in over the first 15% of the flight, so frame 0 of several is fully
    // transparent. The second starts to fade at about t = 0.67 and ends at 0.05, not at zero.
    const double alpha = std::min(1.0, t / 0.15) * std::min(1.0, (1 - t) / 0.35 + 0.05);
    cairo_move_to(cr, head - tail, cy);
    cairo_line_to(cr, head, cy - job.height * 0.05);
    cairo_line_to(cr, head, cy + job.height * 0.05);
    cairo_close_path(cr);
    pen.linearFill(head - tail, 0, head, 0, {{0, {0.8, 0.9, 1, 0}}, {1, {1, 1, 1, alpha}}});
    pen.glow(head, cy, job.height * 0.4, Colour::hex(0xc7e4fd, 0.8 * alpha));
    pen.circle(head, cy, job.height * 0.06);
    pen.fill(Colour::hex(0xffffff, alpha));
    return true;
}

// The maker's other games: a badge each, coloured from its three-letter id.
bool gameBadge(const Pen& pen, const PaintJob& job) {
    const std::string id = job.entry.text("id");
    if (id.empty()) {
        return false;
    }
    // Hashes the id byte by byte, wrapping at 64 bits, so an id gets the same colours and planet
    // at every run and the order of its letters counts. The cast keeps bytes above 127 from being
    // sign-extended.
    uint64_t seed = 1469598103934665603ull;
    for (char c : id) {
        seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    toolkit::Rng rng(seed);
    const double s = job.width;
    const Colour base = Colour::hex(0x1d3f7a).mix(Colour::hex(0x6a2b7a), rng.uniform());
    pen.roundedRect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.2);
    pen.verticalGradient(s * 0.06, s * 0.94, base.mix(Colour::hex(0xffffff), 0.25), base.scaled(0.6));
    // The outline is set a second time because the gradient fill has used up the first one.
    pen.roundedRect(s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.2);
    pen.stroke(palette::rim, s * 0.025);
    static const toolkit::SurfaceKind kinds[] = {toolkit::SurfaceKind::Banded, toolkit::SurfaceKind::Terran,
                                                 toolkit::SurfaceKind::Storm, toolkit::SurfaceKind::Lava};
    toolkit::Sphere::paint(pen, s * 0.5, s * 0.42, s * 0.24, {kinds[rng.below(4)], seed, false, Colour::hex(0xffffff, 0.4)},
                           rng.uniform());
    cairo_t* cr = pen.cr();
    cairo_font_face_t* face = TitleFont::face();
    if (!face) {
        return false;
    }
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, s * 0.17);
    std::string label;
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char first.
    for (char c : id) label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    // Centred by the advance of the whole label, with the baseline low in the plate so that the
    // text sits beneath the planet.
    cairo_move_to(cr, (s - e.x_advance) / 2, s * 0.86);
    cairo_text_path(cr, label.c_str());
    pen.fill(palette::ink);
    return true;
}

}  // namespace

// These names are the keys by which catalogue entries find their painter, so renaming one here
// breaks the entries that use it.
void addMenuPainters(PainterRegistry& registry) {
    registry.add("home_header", homeHeader);
    registry.add("subtitle", subtitle);
    registry.add("title", title);
    registry.add("pack_planet", packPlanet);
    registry.add("orbiter", orbiter);
    registry.add("star", star);
    registry.add("shooting_star", shootingStar);
    registry.add("game_badge", gameBadge);
}

}  // namespace assetgen

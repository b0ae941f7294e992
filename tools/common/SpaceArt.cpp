/*
 * Draws the sun, rock, planet, markers and light beam with cairo, every length scaled from the
 * size or beam dimensions passed in. The rock drawings share one outline, built by rockPath from
 * radii that are computed once, so fill, rim and symbols match in shape. In the sun and the beam,
 * t is a loop phase: t = 1 gives the same picture as t = 0. Angles and offsets assume y grows
 * downwards, so negative y offsets point up.
 */
#include "tools/common/SpaceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/common/Palette.h"
#include "tools/common/Rng.h"
#include "tools/common/Sphere.h"

namespace toolkit {

namespace {

// The rock's outline: radii around the centre, the same for every frame so the rock only turns.
std::vector<double> rockRadii() {
    // The fixed seed gives the same eleven radii in every run, each between 0.82 and 1 of the
    // nominal radius.
    Rng rng(0xA57E01D);
    std::vector<double> radii(11);
    for (double& r : radii) {
        r = rng.range(0.82, 1.0);
    }
    return radii;
}

// Appends the closed outline to the current path and paints nothing; the caller then fills,
// strokes or clips it. Painting usually consumes the path, so callers build it again for each
// further layer.
void rockPath(const Pen& pen, double cx, double cy, double radius, double angle) {
    static const std::vector<double> radii = rockRadii();
    const size_t n = radii.size();
    std::vector<Point> p;
    for (size_t i = 0; i < n; ++i) {
        const double a = angle + 2 * M_PI * static_cast<double>(i) / static_cast<double>(n);
        p.emplace_back(cx + std::cos(a) * radius * radii[i], cy + std::sin(a) * radius * radii[i]);
    }
    // Closed Catmull-Rom curve through the points, for a smooth lumpy outline.
    cairo_t* cr = pen.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap round the ring. Adding n before subtracting 1 keeps the unsigned index from
        // going below zero: with 11 points, i = 0 gives 10.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        // Each control point lies a sixth of the chord between a point's two neighbours away from
        // it, so adjoining pieces share a tangent and the outline has no corners.
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                       p2.second);
    }
    cairo_close_path(cr);
}

// Shared by asteroid and asteroidRim so the light sits on the rock's edge. At size 100 the radius
// is 36, and the outline's points lie about 29.5 to 36 from the centre.
double rockRadius(double size) { return size * 0.36; }

// The slash across a "no ... here" mark.
void strikeThrough(const Pen& pen, double cx, double cy, double size) {
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - size * 0.22, cy + size * 0.22);
    cairo_line_to(cr, cx + size * 0.22, cy - size * 0.22);
    pen.stroke(palette::mark, size * 0.055);
    cairo_restore(cr);
}

}  // namespace

void SpaceArt::sun(const Pen& pen, double cx, double cy, double size, double t) {
    cairo_t* cr = pen.cr();
    const double breathe = 1.0 + 0.06 * std::sin(2 * M_PI * t);
    pen.glow(cx, cy, size * 0.5 * breathe, palette::sunOrange.withAlpha(0.55));
    // Two coronas of soft spikes, turning in opposite directions by one spike per loop.
    cairo_save(cr);
    // An eight-spiked star looks the same after an eighth of a turn, so the loop closes without a
    // jump. The second star divides by breathe, so it shrinks while this one grows.
    pen.star(cx, cy, 8, size * 0.42 * breathe, size * 0.2, 2 * M_PI * t / 8);
    pen.fill(palette::sunGold.withAlpha(0.35));
    pen.star(cx, cy, 8, size * 0.34 / breathe, size * 0.19, M_PI / 8 - 2 * M_PI * t / 8);
    pen.fill(palette::sunGold.withAlpha(0.55));
    cairo_restore(cr);
    pen.glow(cx, cy, size * 0.3, palette::sunCore.withAlpha(0.8));
    const double core = size * 0.19;
    // The small inner circle sits up and to the left of the centre, which moves the highlight
    // there and makes the disc look round.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - core * 0.3, cy - core * 0.3, core * 0.1, cx, cy, core);
    cairo_pattern_add_color_stop_rgb(disc, 0, palette::sunCore.r, palette::sunCore.g, palette::sunCore.b);
    cairo_pattern_add_color_stop_rgb(disc, 0.65, palette::sunGold.r, palette::sunGold.g, palette::sunGold.b);
    cairo_pattern_add_color_stop_rgb(disc, 1, palette::sunOrange.r, palette::sunOrange.g, palette::sunOrange.b);
    cairo_save(cr);
    cairo_set_source(cr, disc);
    pen.circle(cx, cy, core);
    cairo_fill(cr);
    cairo_restore(cr);
    // The context holds its own reference while the pattern is its source, so this only gives up
    // the one from creation.
    cairo_pattern_destroy(disc);
}

void SpaceArt::asteroid(const Pen& pen, double cx, double cy, double size, double angle) {
    cairo_t* cr = pen.cr();
    const double r = rockRadius(size);
    cairo_save(cr);
    rockPath(pen, cx, cy, r, angle);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgb(shade, 0, palette::rockLight.r, palette::rockLight.g, palette::rockLight.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.55, palette::rock.r, palette::rock.g, palette::rock.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, palette::rockDark.r, palette::rockDark.g, palette::rockDark.b);
    cairo_set_source(cr, shade);
    // Preserving the path lets the same outline become the clip that keeps craters inside the
    // rock.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_clip(cr);
    // Craters turn with the rock; the light stays where it is.
    const double craters[][3] = {{0.35, -0.25, 0.22}, {-0.3, 0.3, 0.17}, {0.05, 0.45, 0.12}, {-0.45, -0.3, 0.1}};
    for (const auto& c : craters) {
        // Rotates the crater's offset by angle, in units of r: (0.35, -0.25) becomes (0.25, 0.35)
        // after a quarter turn.
        const double x = cx + r * (c[0] * std::cos(angle) - c[1] * std::sin(angle));
        const double y = cy + r * (c[0] * std::sin(angle) + c[1] * std::cos(angle));
        const double cr2 = r * c[2];
        pen.circle(x, y, cr2);
        pen.fill(palette::rockDark.withAlpha(0.55));
        cairo_new_path(cr);
        // With y downwards this arc is the crater's lower edge, which gives a lit lip. The new
        // path before it drops any current point, from which cairo_arc would draw a joining line.
        cairo_arc(cr, x, y, cr2, M_PI * 0.05, M_PI * 0.95);
        pen.stroke(palette::rockLight.withAlpha(0.5), size * 0.018);
    }
    // Lifts the clip before the outline is stroked; otherwise the outer half of the line would be
    // cut off.
    cairo_restore(cr);
    cairo_save(cr);
    rockPath(pen, cx, cy, r, angle);
    pen.stroke(palette::rockDark.withAlpha(0.9), size * 0.02);
    cairo_restore(cr);
}

void SpaceArt::asteroidRim(const Pen& pen, double cx, double cy, double size, double angle, Side side) {
    cairo_t* cr = pen.cr();
    const double r = rockRadius(size);
    double dx = 0, dy = 0;
    switch (side) {
        case Left: dx = -1; break;
        case Right: dx = 1; break;
        case Down: dy = 1; break;
        case Up: dy = -1; break;
    }
    // The light arrives from that side: full strength at the rock's edge there, none past its middle.
    cairo_pattern_t* fade = cairo_pattern_create_linear(cx + dx * size * 0.5, cy + dy * size * 0.5, cx, cy);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    // The layers are collected in a group first, so the fade acts once on the combined picture
    // instead of on each overlapping layer.
    cairo_push_group(cr);
    pen.glow(cx + dx * r * 0.9, cy + dy * r * 0.9, size * 0.42, palette::rayLight.withAlpha(0.7));
    cairo_save(cr);
    rockPath(pen, cx, cy, r, angle);
    cairo_clip(cr);
    // Clipped to the rock, this glow lights its surface, while the one before the clip spills into
    // the surroundings.
    pen.glow(cx + dx * r * 1.05, cy + dy * r * 1.05, r * 1.3, palette::sunGold.withAlpha(0.95));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    rockPath(pen, cx, cy, r, angle);
    pen.stroke(palette::sunGold.withAlpha(0.8), size * 0.07);
    rockPath(pen, cx, cy, r, angle);
    pen.stroke(palette::sunCore, size * 0.035);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void SpaceArt::boardPlanet(const Pen& pen, double cx, double cy, double size, double t) {
    // darkSideHalo starts from the same radius, so its arc follows the planet's edge; change the
    // two together.
    const double r = boardPlanetRadius(size);
    pen.glow(cx, cy, r * 1.35, Colour::hex(0x6fc3ff, 0.35));
    SphereLook look;
    look.kind = SurfaceKind::Terran;
    look.seed = 0x91A7E7;
    Sphere::paint(pen, cx, cy, r, look, t);
}

void SpaceArt::sideMarker(const Pen& pen, double cx, double cy, double size, bool reached) {
    cairo_t* cr = pen.cr();
    // The triangle points up and sits above the centre: at size 100 its base is 34.5 and its tip
    // 47 away. No side is passed in, so another side needs a rotated context.
    const double base = cy - size * 0.345;
    const double tip = cy - size * 0.47;
    const double half = size * 0.115;
    const std::vector<Point> shape = {{cx, tip}, {cx + half, base}, {cx - half, base}};
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (reached) {
        pen.glow(cx, (base + tip) / 2, size * 0.2, palette::sunGold.withAlpha(0.95));
        pen.polygon(shape);
        pen.fillPreserve(palette::sunCore);
        pen.stroke(palette::sunGold, size * 0.03);
    } else {
        pen.polygon(shape);
        pen.fillPreserve(Colour::hex(0x5a3a14, 0.9));
        pen.stroke(Colour::hex(0xf0b050), size * 0.035);
    }
    cairo_restore(cr);
}

void SpaceArt::darkSideHalo(const Pen& pen, double cx, double cy, double size) {
    cairo_t* cr = pen.cr();
    const double r = boardPlanetRadius(size) * 1.08;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Goes from wide and faint to narrow and strong: i = 4 strokes 0.14 of size at alpha 0.16, i =
    // 1 strokes 0.05 at 0.64. The overlap builds a soft edge.
    for (int i = 4; i >= 1; --i) {
        cairo_new_path(cr);
        // Centred on straight up, reaching 0.75 radians, about 43 degrees, to either side.
        cairo_arc(cr, cx, cy, r, -M_PI / 2 - 0.75, -M_PI / 2 + 0.75);
        pen.stroke(palette::error.withAlpha(0.16 * (5 - i)), size * (0.02 + 0.03 * i));
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI / 2 - 0.7, -M_PI / 2 + 0.7);
    pen.stroke(Colour::hex(0xffb0a0), size * 0.025);
    cairo_restore(cr);
}

void SpaceArt::emptyMark(const Pen& pen, double cx, double cy, double size) {
    pen.circle(cx, cy, size * 0.075);
    pen.fill(palette::mark);
}

void SpaceArt::noLightMark(const Pen& pen, double cx, double cy, double size) {
    pen.star(cx, cy, 8, size * 0.2, size * 0.1, 0);
    pen.stroke(palette::mark, size * 0.04);
    strikeThrough(pen, cx, cy, size);
}

void SpaceArt::noBlockMark(const Pen& pen, double cx, double cy, double size) {
    // The fixed angle keeps this mark still and turned the same way as blockSymbol.
    rockPath(pen, cx, cy, size * 0.19, 0.4);
    pen.stroke(palette::mark, size * 0.04);
    strikeThrough(pen, cx, cy, size);
}

void SpaceArt::blockSymbol(const Pen& pen, double cx, double cy, double size) {
    rockPath(pen, cx, cy, size * 0.3, 0.4);
    pen.fillPreserve(palette::rock.withAlpha(0.35));
    pen.stroke(palette::mark, size * 0.07);
}

void SpaceArt::rayBeam(const Pen& pen, double x0, double cy, double length, double thickness, double t) {
    cairo_t* cr = pen.cr();
    // Two pulses fit the beam. A crest lies where x / period - t is whole, so at t = 0.25 the
    // first has moved an eighth of the length, and at t = 1 each has reached the next one's place.
    const double period = length / 2;
    // Brightness along the beam: a soft pulse per period, moving outwards with t.
    cairo_pattern_t* along = cairo_pattern_create_linear(x0, 0, x0 + length, 0);
    const int stops = 32;
    for (int i = 0; i <= stops; ++i) {
        const double x = length * i / stops;
        const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * (x / period - t));
        // Cubing narrows the crests, and the floor of 0.62 keeps the beam visible between them: a
        // pulse of 0.5 gives about 0.67.
        const double level = 0.62 + 0.38 * std::pow(pulse, 3);
        const Colour c = palette::rayLight.mix(palette::sunCore, pulse * 0.6);
        cairo_pattern_add_color_stop_rgba(along, static_cast<double>(i) / stops, c.r, c.g, c.b, level);
    }
    // Across the beam: a bright core and a soft glow.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, cy - thickness / 2, 0, cy + thickness / 2);
    const double profile[][2] = {{0, 0}, {0.2, 0.08}, {0.38, 0.35}, {0.46, 0.9}, {0.5, 1}, {0.54, 0.9}, {0.62, 0.35}, {0.8, 0.08}, {1, 0}};
    for (const auto& p : profile) {
        cairo_pattern_add_color_stop_rgba(across, p[0], 1, 1, 1, p[1]);
    }
    cairo_save(cr);
    // Both gradients continue their end values outside their range, so the clip is what ends the
    // beam at its length.
    cairo_rectangle(cr, x0, cy - thickness / 2, length, thickness);
    cairo_clip(cr);
    cairo_set_source(cr, along);
    // Multiplies the two gradients: colour and pulse come from along, while the alpha of across
    // shapes the thickness and falls to 0 at both edges.
    cairo_mask(cr, across);
    cairo_restore(cr);
    cairo_pattern_destroy(along);
    cairo_pattern_destroy(across);
}

void SpaceArt::sparkle(const Pen& pen, double cx, double cy, double size, const Colour& colour) {
    // Each layer scales its alpha by colour.a, the white core included, so a caller can fade the
    // whole sparkle through that one value.
    pen.glow(cx, cy, size * 0.5, colour.withAlpha(0.6 * colour.a));
    pen.star(cx, cy, 4, size * 0.48, size * 0.07, 0);
    pen.fill(colour.withAlpha(0.85 * colour.a));
    pen.circle(cx, cy, size * 0.11);
    pen.fill(Colour::hex(0xffffff, colour.a));
}

}  // namespace toolkit

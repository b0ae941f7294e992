// Painters of the play screen: cell tiles, marks, planets, suns, rocks, rays, highlights and
// the end-of-level explosions.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/PainterRegistry.h"
#include "tools/common/Palette.h"
#include "tools/common/Pictogram.h"
#include "tools/common/Rng.h"
#include "tools/common/SpaceArt.h"
#include "tools/common/ToolLog.h"

namespace assetgen {

using toolkit::Colour;
using toolkit::Pen;
using toolkit::SpaceArt;
namespace palette = toolkit::palette;

namespace {

// The phase of an animation that plays forward and back: 0 at its first frame, 1 at its last.
double swing(const PaintJob& job) {
    // Five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame counts as the last one, which also
    // avoids a division by zero.
    return job.entry.count > 1 ? static_cast<double>(job.index) / (job.entry.count - 1) : 1.0;
}

// Maps 0 to 0 and 1 to 1 but starts fast and slows down: halfway through, 0.5 has already become
// 0.75.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

// Leaves side unset for an unknown name, so callers must check the result before using it.
bool sideFromName(const std::string& name, SpaceArt::Side& side) {
    if (name == "left") side = SpaceArt::Left;
    else if (name == "right") side = SpaceArt::Right;
    else if (name == "down") side = SpaceArt::Down;
    else if (name == "up") side = SpaceArt::Up;
    else return false;
    return true;
}

// Cell tiles on a 42-unit grid: a faint slot per cell; edge pieces add a segment of the board's
// frame on their top side (corners on top and left). The board shifts edge pieces out by one unit,
// so their slot is drawn one unit further in to line up with the inner ones; the frame is a row of
// segments, whose gaps hide that a corner ends a unit short of its neighbour.
bool tile(const Pen& pen, const PaintJob& job) {
    const std::string kind = job.entry.text("kind");
    const bool edge = kind == "edge" || kind == "corner";
    const bool corner = kind == "corner";
    // An unknown kind is refused before anything is drawn.
    if (!edge && kind != "inner") {
        return false;
    }
    cairo_t* cr = pen.cr();
    // One grid unit in pixels: a tile 84 wide has units of 2.
    const double u = job.width / 42;
    // An inner slot is centred, 2 + 38 + 2 = 42 units. An edge slot starts at 3 from the top and
    // ends at 41, and a corner is shifted the same way from the left too.
    const double left = (corner ? 3 : 2) * u;
    const double top = (edge ? 3 : 2) * u;
    pen.roundedRect(left, top, 38 * u, 38 * u, 6 * u);
    // The path has to survive the fill, because the stroke outlines the same slot.
    pen.fillPreserve(palette::rim.withAlpha(0.06));
    pen.stroke(palette::rim.withAlpha(0.3), 1.0 * u);
    if (edge) {
        cairo_save(cr);
        auto frame = [&] {
            if (corner) {
                cairo_move_to(cr, 38 * u, u);
                cairo_line_to(cr, 9 * u, u);
                // Runs anticlockwise around (9, 9) with radius 8, from the top point (9, 1) to the
                // left point (1, 9). Angles are negative for the upper half because y grows
                // downwards in cairo.
                cairo_arc_negative(cr, 9 * u, 9 * u, 8 * u, -M_PI / 2, -M_PI);
                cairo_line_to(cr, u, 38 * u);
            } else {
                cairo_move_to(cr, 4 * u, u);
                cairo_line_to(cr, 38 * u, u);
            }
        };
        pen.glowStroke(frame, 1.6 * u, palette::rim.withAlpha(0.9), palette::rim, 4 * u);
        cairo_restore(cr);
    }
    return true;
}

// Size comes from the width alone, while the centre uses both sides, so a picture that isn't
// square keeps its mark in the middle.
bool mark(const Pen& pen, const PaintJob& job) {
    const std::string kind = job.entry.text("kind");
    const double cx = job.width / 2, cy = job.height / 2, s = job.width;
    if (kind == "empty") SpaceArt::emptyMark(pen, cx, cy, s);
    else if (kind == "nolight") SpaceArt::noLightMark(pen, cx, cy, s);
    else if (kind == "noblock") SpaceArt::noBlockMark(pen, cx, cy, s);
    else return false;
    return true;
}

bool sideMarker(const Pen& pen, const PaintJob& job) {
    // A missing "reached" reads as 0 and gives the unreached marker; so does a value that isn't a
    // number.
    SpaceArt::sideMarker(pen, job.width / 2, job.height / 2, job.width, job.entry.number("reached") != 0);
    return true;
}

bool halo(const Pen& pen, const PaintJob& job) {
    SpaceArt::darkSideHalo(pen, job.width / 2, job.height / 2, job.width);
    return true;
}

bool planet(const Pen& pen, const PaintJob& job) {
    SpaceArt::boardPlanet(pen, job.width / 2, job.height / 2, job.width, job.t);
    return true;
}

bool sun(const Pen& pen, const PaintJob& job) {
    SpaceArt::sun(pen, job.width / 2, job.height / 2, job.width, job.t);
    return true;
}

bool asteroid(const Pen& pen, const PaintJob& job) {
    // Turns job.t into radians: 0.25 is a quarter turn and 1 a full one, where a loop closes on
    // its start.
    SpaceArt::asteroid(pen, job.width / 2, job.height / 2, job.width, 2 * M_PI * job.t);
    return true;
}

bool asteroidRim(const Pen& pen, const PaintJob& job) {
    // Has no value until sideFromName() succeeds; the early return keeps it from being read before
    // that.
    SpaceArt::Side side;
    if (!sideFromName(job.entry.text("side"), side)) {
        return false;
    }
    // Must use the same angle formula as asteroid(), or the lit rim would not follow the outline
    // of the rock it is laid over.
    SpaceArt::asteroidRim(pen, job.width / 2, job.height / 2, job.width, 2 * M_PI * job.t, side);
    return true;
}

bool ray(const Pen& pen, const PaintJob& job) {
    // The beam starts at the left border and spans the full width, so neighbouring pictures can
    // join without a gap.
    SpaceArt::rayBeam(pen, 0, job.height / 2, job.width, job.height, job.t);
    return true;
}

// The row or column glow: a frame around one cell (the cell is the middle of the picture),
// stretched along the line by the board; its middle third stays uniform for that.
bool lineGlow(const Pen& pen, const PaintJob& job) {
    // Pulses between 0.55 and 1, so the glow never goes out completely.
    const double strength = 0.55 + 0.45 * swing(job);
    // A margin of one sixth on each side leaves two thirds for the frame: 84 of 126 pixels. The
    // glow spreads into that margin.
    const double m = job.width / 6;
    // Kept as a function because the path is needed twice: once for the fill, which uses it up,
    // and again for the glowing stroke.
    auto outline = [&] { pen.roundedRect(m, m, job.width - 2 * m, job.height - 2 * m, m * 0.6); };
    outline();
    pen.fill(Colour::hex(0xffffff, 0.1 * strength));
    pen.glowStroke(outline, job.width * 0.03, Colour::hex(0xffffff, 0.95), Colour::hex(0xffffff, strength),
                   job.width * 0.12 * strength);
    return true;
}

// Draws a coloured square around a cell in one of two ways. With mode "once" it shrinks onto the
// cell while fading in; otherwise it keeps its size and pulses between 0.6 and full strength.
bool cellGlow(const Pen& pen, const PaintJob& job) {
    const std::string colourName = job.entry.text("colour");
    Colour colour;
    if (colourName == "red") colour = palette::error;
    else if (colourName == "green") colour = palette::helper;
    else if (colourName == "blue") colour = palette::action;
    else return false;
    const bool once = job.entry.text("mode") == "once";
    const double progress = swing(job);
    const double cell = job.width * 2 / 3;
    // The cell takes two thirds of the width, so the starting scale of 1.5 just fills the picture.
    // Halfway through, easeOut gives 0.75, hence a scale of 1.125 and an alpha of 0.75.
    const double scale = once ? 1.5 - 0.5 * easeOut(progress) : 1.0;
    const double alpha = once ? easeOut(progress) : 0.6 + 0.4 * progress;
    const double side = cell * scale;
    const double x = (job.width - side) / 2, y = (job.height - side) / 2;
    auto outline = [&] { pen.roundedRect(x, y, side, side, side * 0.18); };
    outline();
    pen.fill(colour.withAlpha(0.22 * alpha));
    // The stroke is lightened towards white while the glow keeps the pure colour; the glow's reach
    // grows from 0.08 to 0.13 of the width.
    pen.glowStroke(outline, job.width * 0.035, colour.mix(Colour::hex(0xffffff), 0.45).withAlpha(alpha),
                   colour.withAlpha(alpha), job.width * (0.08 + 0.05 * progress));
    return true;
}

// An expanding ring with a flash in its middle. Every alpha has a power of 1 - t as a factor, so
// the last frame is fully transparent, and an entry with a single frame would be blank.
bool nova(const Pen& pen, const PaintJob& job) {
    const double t = swing(job);
    const double c = job.width / 2;
    pen.glow(c, c, c * (0.25 + 0.35 * t), palette::sunCore.withAlpha(std::pow(1 - t, 2)));
    // Grows from 0.1 to 0.65 of the half width, which leaves room for the stroke inside the
    // picture.
    const double radius = c * (0.1 + 0.55 * easeOut(t));
    const double fade = std::pow(1 - t, 1.2);
    // The ring is three strokes from wide and faint to thin and bright, so the bright core must
    // come last. Each stroke uses up its path, hence the repeated circle.
    pen.circle(c, c, radius);
    pen.stroke(Colour::hex(0xff6f91, 0.35 * fade), c * (0.12 * (1 - t) + 0.03));
    pen.circle(c, c, radius);
    pen.stroke(palette::sunGold.withAlpha(0.7 * fade), c * (0.05 * (1 - t) + 0.012));
    pen.circle(c, c, radius * 0.96);
    pen.stroke(palette::sunCore.withAlpha(0.9 * fade), c * 0.012);
    return true;
}

bool novaSparks(const Pen& pen, const PaintJob& job) {
    const double t = swing(job);
    const double c = job.width / 2;
    // The fixed seed gives every frame the same 48 sparks; only t moves them. A number drawn
    // depending on t would shift the sequence, and the sparks would jump between frames.
    toolkit::Rng rng(0x5EA4C5);
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 48; ++i) {
        const double angle = rng.range(0, 2 * M_PI);
        const double speed = rng.range(0.35, 0.95);
        const double size = rng.range(0.008, 0.02) * job.width;
        const bool white = rng.below(3) == 0;
        // The fastest spark gets to 0.95 of the half width, so even its rounded end stays inside
        // the picture.
        const double r = c * speed * easeOut(t);
        // Trails back towards the centre, longer for faster sparks, and shrinks to nothing as they
        // slow down.
        const double tail = c * 0.08 * (1 - t) * speed;
        const double x = c + std::cos(angle) * r, y = c + std::sin(angle) * r;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(angle) * tail, y - std::sin(angle) * tail);
        pen.stroke((white ? palette::sunCore : palette::sunGold).withAlpha(1 - t), size);
    }
    cairo_restore(cr);
    return true;
}

bool rockBurst(const Pen& pen, const PaintJob& job) {
    const double t = swing(job);
    const double c = job.width / 2;
    // The flash is over after a third of the animation; max keeps the alpha from going negative
    // after that.
    pen.glow(c, c, c * 0.7, palette::sunOrange.withAlpha(0.8 * std::max(0.0, 1 - t * 3)));
    pen.glow(c, c, c * (0.4 + 0.5 * t), palette::rockLight.withAlpha(0.35 * (1 - t)));
    // Seeded anew for each frame, so the nine pieces keep their direction, speed, size and spin
    // throughout the animation.
    toolkit::Rng rng(0xB00B5);
    cairo_t* cr = pen.cr();
    for (int i = 0; i < 9; ++i) {
        // Directions are 40 degrees, about 0.7 radians, apart. A jitter of up to 0.3 to either
        // side is less than half of that, so the pieces keep their order around the circle.
        const double angle = i * 2 * M_PI / 9 + rng.range(-0.3, 0.3);
        const double speed = rng.range(0.45, 0.9);
        const double size = rng.range(0.06, 0.12) * job.width;
        const double r = c * speed * easeOut(t);
        // Solid up to 0.6, then fading evenly to 0 at the end: at t = 0.8 the alpha is 0.5.
        const double fade = t < 0.6 ? 1.0 : (1 - t) / 0.4;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(angle) * r, c + std::sin(angle) * r);
        // The spin is drawn from the generator here, after angle, speed and size. Moving this call
        // would change the look of all the pieces.
        cairo_rotate(cr, angle + t * rng.range(-4, 4));
        // The corners are given around the origin, which the translation has put at the centre of
        // the piece, so it turns about itself.
        pen.polygon({{-size * 0.5, -size * 0.2}, {size * 0.1, -size * 0.5}, {size * 0.5, 0}, {0, size * 0.45}, {-size * 0.4, size * 0.3}});
        pen.fillPreserve(palette::rock.withAlpha(fade));
        pen.stroke(palette::rockDark.withAlpha(fade), size * 0.12);
        cairo_restore(cr);
    }
    return true;
}

// Three cells of the tutorial: a sun, what lies between, and a planet.
bool tutorial(const Pen& pen, const PaintJob& job) {
    const std::string kind = job.entry.text("kind");
    if (kind != "lightok" && kind != "lightnok" && kind != "block") {
        return false;
    }
    cairo_t* cr = pen.cr();
    // Cells are as wide as the picture is high, so an entry should be three times as wide as high
    // to show all three.
    const double cell = job.height;
    for (int i = 0; i < 3; ++i) {
        pen.roundedRect(i * cell + cell * 0.05, cell * 0.05, cell * 0.9, cell * 0.9, cell * 0.14);
        pen.fillPreserve(palette::rim.withAlpha(0.07));
        pen.stroke(palette::rim.withAlpha(0.35), cell * 0.025);
    }
    const double cy = cell / 2;
    // Ends at the centre of the body it hits: 1.5 cells for the rock in the middle, 2.5 for the
    // planet. The bodies are painted afterwards and cover the ends of the beam.
    const double rayEnd = kind == "block" ? cell * 1.5 : cell * 2.5;
    SpaceArt::rayBeam(pen, cell / 2, cy, rayEnd - cell / 2, cell * 0.5, 0.2);
    if (kind == "block") {
        SpaceArt::asteroid(pen, cell * 1.5, cy, cell, 0.6);
        // Takes the same 0.6 as the rock above so that the two match; Left is the side that faces
        // the sun.
        SpaceArt::asteroidRim(pen, cell * 1.5, cy, cell, 0.6, SpaceArt::Left);
    }
    SpaceArt::boardPlanet(pen, cell * 2.5, cy, cell, 0.15);
    cairo_save(cr);
    // With the origin at the planet's centre, the rotations below turn the marker and the halo
    // around the planet.
    cairo_translate(cr, cell * 2.5, cy);
    if (kind == "lightok") {
        // A quarter turn anticlockwise on screen: what would be drawn at the top comes to the
        // left, facing the sun.
        cairo_rotate(cr, -M_PI / 2);
        SpaceArt::sideMarker(pen, 0, 0, cell, true);
    } else {
        // Drawn before any rotation, so this marker keeps its default side. Only the halo of
        // "lightnok" is turned towards the sun afterwards.
        SpaceArt::sideMarker(pen, 0, 0, cell, false);
        if (kind == "lightnok") {
            cairo_rotate(cr, -M_PI / 2);
            SpaceArt::darkSideHalo(pen, 0, 0, cell);
        }
    }
    cairo_restore(cr);
    // Painted last so that it covers the start of the beam.
    SpaceArt::sun(pen, cell / 2, cy, cell, 0);
    return true;
}

bool gesture(const Pen& pen, const PaintJob& job) {
    const std::string kind = job.entry.text("kind");
    cairo_t* cr = pen.cr();
    const double s = job.width, c = s / 2;
    auto fingertip = [&](double x, double y) {
        pen.glow(x, y, s * 0.16, palette::ink.withAlpha(0.5));
        pen.circle(x, y, s * 0.07);
        pen.fill(palette::ink);
    };
    // A line with a triangular head. The tip lies 0.06 s beyond the end point, and the other
    // corners sit 2.3 radians, about 132 degrees, to either side of it. For an arrow to the right
    // they are about 0.04 s behind the end point and 0.045 s above and below.
    auto arrow = [&](double x0, double y0, double x1, double y1) {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        pen.stroke(palette::rim, s * 0.04);
        const double a = std::atan2(y1 - y0, x1 - x0);
        pen.polygon({{x1 + std::cos(a) * s * 0.06, y1 + std::sin(a) * s * 0.06},
                     {x1 + std::cos(a + 2.3) * s * 0.06, y1 + std::sin(a + 2.3) * s * 0.06},
                     {x1 + std::cos(a - 2.3) * s * 0.06, y1 + std::sin(a - 2.3) * s * 0.06}});
        pen.fill(palette::rim);
        cairo_restore(cr);
    };
    if (kind == "swipe") {
        // Drawn before the hand, which therefore covers the arrow wherever they overlap.
        arrow(c - s * 0.3, c + s * 0.25, c + s * 0.3, c + s * 0.25);
        toolkit::Pictogram::draw(pen, "hand", c, c - s * 0.05, s * 0.8, palette::ink);
    } else if (kind == "pinch1") {
        // The two pinch pictures share one diagonal, from bottom left to top right. Here the
        // fingers are 0.12 s from the centre on each axis with arrows pointing outwards; in
        // "pinch2" they have reached 0.3 s.
        fingertip(c - s * 0.12, c + s * 0.12);
        fingertip(c + s * 0.12, c - s * 0.12);
        arrow(c - s * 0.2, c + s * 0.2, c - s * 0.36, c + s * 0.36);
        arrow(c + s * 0.2, c - s * 0.2, c + s * 0.36, c - s * 0.36);
    } else if (kind == "pinch2") {
        fingertip(c - s * 0.3, c + s * 0.3);
        fingertip(c + s * 0.3, c - s * 0.3);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Makes the painters available under the names that catalogue entries give as their painter. Some
// differ from the function names, such as side_marker, so a name changed here must change in the
// catalogue too.
void addBoardPainters(PainterRegistry& registry) {
    registry.add("tile", tile);
    registry.add("mark", mark);
    registry.add("side_marker", sideMarker);
    registry.add("halo", halo);
    registry.add("planet", planet);
    registry.add("sun", sun);
    registry.add("asteroid", asteroid);
    registry.add("asteroid_rim", asteroidRim);
    registry.add("ray", ray);
    registry.add("line_glow", lineGlow);
    registry.add("cell_glow", cellGlow);
    registry.add("nova", nova);
    registry.add("nova_sparks", novaSparks);
    registry.add("rock_burst", rockBurst);
    registry.add("tutorial", tutorial);
    registry.add("gesture", gesture);
}

}  // namespace assetgen

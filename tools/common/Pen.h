#pragma once

#include <cairo.h>

#include <functional>
#include <utility>
#include <vector>

#include "tools/common/Colour.h"

namespace toolkit {

using Point = std::pair<double, double>;

// Drawing helpers over a cairo context: the few shapes and soft lights that all the game's
// pictures are made of. The context keeps its own state; each helper saves and restores it.
class Pen {
public:
    explicit Pen(cairo_t* cr) : m_cr(cr) {}
    cairo_t* cr() const { return m_cr; }

    void source(const Colour& c) const;

    // Paths (added to the current path; fill or stroke them with the functions below).
    void circle(double cx, double cy, double radius) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void roundedRect(double x, double y, double width, double height, double radius) const;
    void polygon(const std::vector<Point>& points) const;
    // A star with `points` tips; rotation in radians, 0 puts a tip straight up.
    void star(double cx, double cy, int points, double outer, double inner, double rotation) const;

    void fill(const Colour& c) const;
    void fillPreserve(const Colour& c) const;
    void stroke(const Colour& c, double width) const;

    // A radial light: colour at the centre fading to transparent at radius.
    void glow(double cx, double cy, double radius, const Colour& c) const;
    // Fills the current path with a vertical gradient from top colour to bottom colour.
    void verticalGradient(double top, double bottom, const Colour& topColour, const Colour& bottomColour) const;

    // Strokes a path several times, wide and faint first, so it glows: path() adds the path.
    void glowStroke(const std::function<void()>& path, double width, const Colour& core, const Colour& halo,
                    double haloWidth) const;

private:
    cairo_t* m_cr;
};

}  // namespace toolkit

#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/common/Colour.h"

namespace toolkit {

using Point = std::pair<double, double>;

// A colour at a place along a gradient, 0 at its start and 1 at its end.
struct GradientStop {
    double offset;
    Colour colour;
};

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
    // Half the outline of an ellipse turned by `tilt` radians: the upper half, which passes behind
    // what it rings, or the lower one in front.
    void halfEllipse(double cx, double cy, double rx, double ry, double tilt, bool upper) const;
    void roundedRect(double x, double y, double width, double height, double radius) const;
    void polygon(const std::vector<Point>& points) const;
    // A star with `points` tips; rotation in radians, 0 puts a tip straight up.
    void star(double cx, double cy, int points, double outer, double inner, double rotation) const;

    void fill(const Colour& c) const;
    void fillPreserve(const Colour& c) const;
    void stroke(const Colour& c, double width) const;

    // A radial light: colour at the centre fading to transparent at radius.
    void glow(double cx, double cy, double radius, const Colour& c) const;
    // Fill the current path with a linear gradient from (x0, y0) to (x1, y1).
    void linearFill(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const;
    void linearFillPreserve(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const;
    // Fills the current path with a vertical gradient from top colour to bottom colour.
    void verticalGradient(double top, double bottom, const Colour& topColour, const Colour& bottomColour) const;

    // Strokes a path several times, wide and faint first, so it glows: path() adds the path.
    void glowStroke(const std::function<void()>& path, double width, const Colour& core, const Colour& halo,
                    double haloWidth) const;

private:
    void linearSource(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const;

    cairo_t* m_cr;
};

}  // namespace toolkit

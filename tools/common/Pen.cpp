/*
 * Turns simple shape requests into cairo paths and paints them. The shape methods only add to the
 * current path, and the fill and stroke methods consume it, except for the preserving ones.
 * Cairo's save and restore do not cover the path, so leftovers from an earlier shape would be
 * painted along with the next.
 */
#include "tools/common/Pen.h"

#include <cmath>

namespace toolkit {

void Pen::source(const Colour& c) const { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a); }

void Pen::circle(double cx, double cy, double radius) const {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(m_cr);
}

void Pen::ellipse(double cx, double cy, double rx, double ry) const {
    // A zero scale would put the cairo context into an error state.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, rx, ry);
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(m_cr);
    // The scale is undone before any stroke, so the line keeps an even width instead of being
    // stretched with the ellipse.
    cairo_restore(m_cr);
}

void Pen::halfEllipse(double cx, double cy, double rx, double ry, double tilt, bool upper) const {
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_rotate(m_cr, tilt);
    cairo_scale(m_cr, rx, ry);
    cairo_new_sub_path(m_cr);
    // Angles grow clockwise on screen because y points down, so π to 2π passes over the top. The
    // path is left open, and both radii must be non-zero.
    cairo_arc(m_cr, 0, 0, 1, upper ? M_PI : 0, upper ? 2 * M_PI : M_PI);
    cairo_restore(m_cr);
}

void Pen::roundedRect(double x, double y, double width, double height, double radius) const {
    // Limits the radius to half the shorter side: a 10 by 4 box asked for radius 3 gets 2.
    const double r = std::min(radius, std::min(width, height) / 2);
    cairo_new_sub_path(m_cr);
    // Cairo joins consecutive arcs with straight lines, which form the sides.
    cairo_arc(m_cr, x + width - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + width - r, y + height - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + height - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Pen::polygon(const std::vector<Point>& points) const {
    if (points.empty()) {
        return;
    }
    cairo_new_sub_path(m_cr);
    cairo_move_to(m_cr, points.front().first, points.front().second);
    for (size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(m_cr, points[i].first, points[i].second);
    }
    cairo_close_path(m_cr);
}

void Pen::star(double cx, double cy, int points, double outer, double inner, double rotation) const {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate at equal steps: five points give ten corners, 36 degrees
        // apart.
        const double angle = rotation + i * M_PI / points;
        corners.emplace_back(cx + radius * std::sin(angle), cy - radius * std::cos(angle));
    }
    polygon(corners);
}

void Pen::fill(const Colour& c) const {
    source(c);
    cairo_fill(m_cr);
}

void Pen::fillPreserve(const Colour& c) const {
    source(c);
    cairo_fill_preserve(m_cr);
}

void Pen::stroke(const Colour& c, double width) const {
    source(c);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void Pen::glow(double cx, double cy, double radius, const Colour& c) const {
    if (radius <= 0) {
        return;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // The stops fall off faster than a straight fade, with 45% of the alpha left at 0.35 of the
    // radius and 12% at 0.7.
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(pattern, 0.35, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(pattern, 0.7, c.r, c.g, c.b, c.a * 0.12);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, c.r, c.g, c.b, 0);
    cairo_save(m_cr);
    cairo_set_source(m_cr, pattern);
    circle(cx, cy, radius);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
    cairo_pattern_destroy(pattern);
}

void Pen::linearSource(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const GradientStop& stop : stops) {
        const Colour& c = stop.colour;
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(m_cr, pattern);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(pattern);
}

void Pen::linearFill(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const {
    linearSource(x0, y0, x1, y1, stops);
    cairo_fill(m_cr);
}

void Pen::linearFillPreserve(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) const {
    linearSource(x0, y0, x1, y1, stops);
    cairo_fill_preserve(m_cr);
}

void Pen::verticalGradient(double top, double bottom, const Colour& topColour, const Colour& bottomColour) const {
    // Only y matters for a vertical axis, so x can be 0 wherever the path lies.
    linearFill(0, top, 0, bottom, {{0, topColour}, {1, bottomColour}});
}

void Pen::glowStroke(const std::function<void()>& path, double width, const Colour& core, const Colour& halo,
                     double haloWidth) const {
    cairo_save(m_cr);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    const int passes = 4;
    for (int i = passes; i >= 1; --i) {
        const double w = width + haloWidth * i / passes;
        // Stroking clears the path, so it is added anew for each pass.
        path();
        // From wide to narrow, the alpha factor rises from 0.0875 to 0.35 and the extra width
        // falls from haloWidth to a quarter of it.
        stroke(halo.faded(0.35 / passes * (passes - i + 1)), w);
    }
    path();
    stroke(core, width);
    cairo_restore(m_cr);
}

}  // namespace toolkit

/*
 * Draws named one-colour symbols with a dark edge. Pictogram::draw looks the name up in a table of
 * shape functions and runs the one it finds twice, first as a widened dark outline and then in the
 * requested colour. An Ink value carries the pass's colour, growth and size, so the same shape
 * code serves both passes. Shapes place their points as fractions of the size around the centre,
 * with y pointing down, and each has to fill or stroke its path before it returns.
 */
#include "tools/common/Pictogram.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/common/Palette.h"
#include "tools/common/SpaceArt.h"

namespace toolkit {

namespace {

// One drawing pass: the outline pass grows every line by `grow`, the ink pass draws the shape.
struct Ink {
    // Held by reference, so an Ink must not outlive the pen it was made from.
    const Pen& pen;
    Colour colour;
    // Extra line width in drawing units, not in fractions of the size; 0 marks the ink pass.
    double grow;
    // The pictogram's size in drawing units, by which shapes multiply their fractions.
    double s;

    cairo_t* cr() const { return pen.cr(); }
    // A filled shape has no line width to widen, so the outline pass also strokes its edge. Half
    // of that stroke falls outside, which makes the shape grow / 2 larger all round.
    void fill() const {
        if (grow > 0) {
            pen.fillPreserve(colour);
            pen.stroke(colour, grow);
        } else {
            pen.fill(colour);
        }
    }
    // Takes the width as a fraction of the size. At size 100 a W line is 7.5 wide in the ink pass
    // and 14.5 in the outline pass, where grow is 7.
    void line(double width) const { pen.stroke(colour, width * s + grow); }
    void move(double x, double y) const { cairo_move_to(cr(), x, y); }
    void to(double x, double y) const { cairo_line_to(cr(), x, y); }
};

using Shape = std::function<void(const Ink&, double cx, double cy)>;

constexpr double W = 0.075;  // standard line width, in pictogram sizes

// Fills a triangle whose tip is at (x, y) and points along angle; length runs from the tip to each
// rear corner. The corners lie 144 degrees off the direction, so an upward head of length 10 has
// them about 8.1 below the tip and 5.9 to either side.
void arrowHead(const Ink& k, double x, double y, double angle, double length) {
    const double a1 = angle + M_PI * 0.8, a2 = angle - M_PI * 0.8;
    k.pen.polygon({{x, y}, {x + std::cos(a1) * length, y + std::sin(a1) * length},
                   {x + std::cos(a2) * length, y + std::sin(a2) * length}});
    k.fill();
}

// The open tray that the save and load arrows point into and out of.
void tray(const Ink& k, double cx, double cy) {
    // The line is stroked without closing it, which leaves the top open.
    const double s = k.s;
    k.move(cx - s * 0.28, cy + s * 0.08);
    k.to(cx - s * 0.28, cy + s * 0.28);
    k.to(cx + s * 0.28, cy + s * 0.28);
    k.to(cx + s * 0.28, cy + s * 0.08);
    k.line(W);
}

// Runs from bottom left to top right.
void slash(const Ink& k, double cx, double cy) {
    const double s = k.s;
    k.move(cx - s * 0.3, cy + s * 0.3);
    k.to(cx + s * 0.3, cy - s * 0.3);
    k.line(W * 1.1);
}

// A narrow box that opens into a cone to the right, traced as a single outline. Its right edge is
// at 0.02, and callers place waves or a cross beyond that.
void speaker(const Ink& k, double cx, double cy) {
    const double s = k.s;
    k.pen.polygon({{cx - s * 0.32, cy - s * 0.1}, {cx - s * 0.18, cy - s * 0.1}, {cx + s * 0.02, cy - s * 0.28},
                   {cx + s * 0.02, cy + s * 0.28}, {cx - s * 0.18, cy + s * 0.1}, {cx - s * 0.32, cy + s * 0.1}});
    k.fill();
}

void note(const Ink& k, double cx, double cy) {
    const double s = k.s;
    k.pen.ellipse(cx - s * 0.14, cy + s * 0.2, s * 0.1, s * 0.08);
    k.fill();
    k.pen.ellipse(cx + s * 0.18, cy + s * 0.12, s * 0.1, s * 0.08);
    k.fill();
    // One line makes both stems and the beam. It starts and ends near the right edges of the two
    // heads, so they join without a gap.
    k.move(cx - s * 0.05, cy + s * 0.2);
    k.to(cx - s * 0.05, cy - s * 0.26);
    k.to(cx + s * 0.27, cy - s * 0.34);
    k.to(cx + s * 0.27, cy + s * 0.12);
    k.line(W);
}

void globe(const Ink& k, double cx, double cy) {
    const double s = k.s, r = s * 0.3;
    k.pen.circle(cx, cy, r);
    k.line(W * 0.8);
    // The narrow ellipse has the circle's full height and touches it at top and bottom, giving the
    // curved meridians.
    k.pen.ellipse(cx, cy, r * 0.45, r);
    k.line(W * 0.6);
    k.move(cx - r, cy);
    k.to(cx + r, cy);
    k.line(W * 0.6);
}

// Only adds the path, and the caller strokes it. The left and right arcs both end at 0.18 below
// the centre (0.05 + 0.13 and 0.06 + 0.12), so the closing line gives a flat base.
void cloud(const Ink& k, double cx, double cy) {
    const double s = k.s;
    cairo_t* cr = k.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.17, cy + s * 0.05, s * 0.13, M_PI / 2, M_PI * 1.5);
    cairo_arc(cr, cx + s * 0.0, cy - s * 0.07, s * 0.17, M_PI * 1.1, M_PI * 1.9);
    cairo_arc(cr, cx + s * 0.2, cy + s * 0.06, s * 0.12, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
}

// The table is built on the first call and kept. Its keys are the names that callers pass to
// Pictogram::draw; if a key were listed twice, the map would keep only one entry.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"menu", [](const Ink& k, double cx, double cy) {
             // Three equal bars, at 0.18 above the centre, on it and 0.18 below it.
             for (int i = -1; i <= 1; ++i) {
                 k.move(cx - k.s * 0.27, cy + i * k.s * 0.18);
                 k.to(cx + k.s * 0.27, cy + i * k.s * 0.18);
                 k.line(W * 1.2);
             }
         }},
        {"undo", [](const Ink& k, double cx, double cy) {
             cairo_new_path(k.cr());
             // Sweeps three quarters of a circle, from 1.05π clockwise to 2.55π, and leaves the
             // gap at the lower left.
             cairo_arc(k.cr(), cx + k.s * 0.02, cy + k.s * 0.04, k.s * 0.24, M_PI * 1.05, M_PI * 2.55);
             k.line(W);
             arrowHead(k, cx - k.s * 0.27, cy - k.s * 0.08, -M_PI / 2 - 0.5, k.s * 0.2);
         }},
        {"restart", [](const Ink& k, double cx, double cy) {
             cairo_new_path(k.cr());
             // Sweeps 306 degrees, leaving a gap of 54 near the top. The head's tip sits by the
             // arc's start and points clockwise, with its body lying back over the gap.
             cairo_arc(k.cr(), cx, cy, k.s * 0.25, M_PI * 1.6, M_PI * 3.3);
             k.line(W);
             arrowHead(k, cx + k.s * 0.08, cy - k.s * 0.26, 0.15, k.s * 0.2);
         }},
        {"showerrors", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.circle(cx - s * 0.05, cy - s * 0.05, s * 0.22);
             k.line(W);
             // The handle starts on the lens's rim: (0.11, 0.11) is about 0.226 from the lens
             // centre, whose radius is 0.22.
             k.move(cx + s * 0.11, cy + s * 0.11);
             k.to(cx + s * 0.3, cy + s * 0.3);
             k.line(W * 1.6);
             k.move(cx - s * 0.05, cy - s * 0.17);
             k.to(cx - s * 0.05, cy - s * 0.02);
             k.line(W);
             k.pen.circle(cx - s * 0.05, cy + s * 0.07, s * 0.03);
             k.fill();
         }},
        {"hint", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_new_sub_path(k.cr());
             // The bulb is a 252-degree arc over the top, open below. The two points that follow
             // make its neck, and closing the path returns to the arc's lower left end.
             cairo_arc(k.cr(), cx, cy - s * 0.08, s * 0.2, M_PI * 0.8, M_PI * 2.2);
             k.to(cx + s * 0.08, cy + s * 0.16);
             k.to(cx - s * 0.08, cy + s * 0.16);
             cairo_close_path(k.cr());
             k.line(W);
             k.move(cx - s * 0.08, cy + s * 0.24);
             k.to(cx + s * 0.08, cy + s * 0.24);
             k.line(W);
             k.move(cx - s * 0.05, cy + s * 0.32);
             k.to(cx + s * 0.05, cy + s * 0.32);
             k.line(W);
         }},
        {"play", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             // The flat side is nearer the centre than the tip, 0.16 against 0.27, which offsets
             // the triangle's heavier left part.
             k.pen.polygon({{cx - s * 0.16, cy - s * 0.27}, {cx + s * 0.27, cy}, {cx - s * 0.16, cy + s * 0.27}});
             cairo_set_line_join(k.cr(), CAIRO_LINE_JOIN_ROUND);
             k.fill();
         }},
        {"back", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.move(cx + s * 0.05, cy - s * 0.25);
             k.to(cx - s * 0.2, cy);
             k.to(cx + s * 0.05, cy + s * 0.25);
             k.line(W * 1.3);
             // The shaft starts just inside the chevron's tip at -0.2, so its round cap does not
             // stick out in front.
             k.move(cx - s * 0.18, cy);
             k.to(cx + s * 0.27, cy);
             k.line(W * 1.3);
         }},
        {"lvlsave", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             tray(k, cx, cy);
             k.move(cx, cy - s * 0.3);
             // The shaft stops 0.1 short of the tip, inside the head, whose rear edge is about
             // 0.16 behind the tip. Drawn to the tip, the round cap would blunt the point.
             k.to(cx, cy + s * 0.06);
             k.line(W);
             arrowHead(k, cx, cy + s * 0.16, M_PI / 2, s * 0.2);
         }},
        {"lvlload", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             tray(k, cx, cy);
             k.move(cx, cy + s * 0.14);
             // As in the save arrow, the shaft ends within the head; here the tip is at -0.28 and
             // the head's rear edge near -0.12.
             k.to(cx, cy - s * 0.16);
             k.line(W);
             arrowHead(k, cx, cy - s * 0.28, -M_PI / 2, s * 0.2);
         }},
        {"howtoplay", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_new_path(k.cr());
             // The hook runs from the left over the top to the lower right. The next point
             // continues the same path, so cairo joins it to the arc's end and the line leads back
             // to the middle above the dot.
             cairo_arc(k.cr(), cx, cy - s * 0.12, s * 0.15, M_PI * 1.05, M_PI * 2.35);
             k.to(cx, cy + s * 0.08);
             k.to(cx, cy + s * 0.12);
             k.line(W * 1.1);
             k.pen.circle(cx, cy + s * 0.26, s * 0.05);
             k.fill();
         }},
        {"settings", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             std::vector<Point> teeth;
             for (int i = 0; i < 32; ++i) {
                 const double a = i * M_PI / 16;
                 // Points come in pairs of equal radius: 0 and 1 lie on the outer circle, 2 and 3
                 // on the inner one. The 32 points thus give eight teeth with flat tops.
                 const double r = ((i / 2) % 2 == 0) ? s * 0.3 : s * 0.22;
                 teeth.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
             }
             k.pen.polygon(teeth);
             k.pen.circle(cx, cy, s * 0.09);
             // The hub circle runs the same way round as the teeth, so the winding rule would fill
             // it in. Even-odd leaves it as a hole, and the rule is put back afterwards for the
             // shapes that follow.
             cairo_set_fill_rule(k.cr(), CAIRO_FILL_RULE_EVEN_ODD);
             k.fill();
             cairo_set_fill_rule(k.cr(), CAIRO_FILL_RULE_WINDING);
         }},
        {"share", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             const Point a{cx + s * 0.2, cy - s * 0.22}, b{cx - s * 0.2, cy}, c{cx + s * 0.2, cy + s * 0.22};
             k.move(a.first, a.second);
             k.to(b.first, b.second);
             k.to(c.first, c.second);
             k.line(W * 0.8);
             // The dots come after the connecting line and cover its ends and its bend.
             for (const Point& p : {a, b, c}) {
                 k.pen.circle(p.first, p.second, s * 0.09);
                 k.fill();
             }
         }},
        {"trophy", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_new_sub_path(k.cr());
             cairo_move_to(k.cr(), cx - s * 0.2, cy - s * 0.28);
             cairo_line_to(k.cr(), cx + s * 0.2, cy - s * 0.28);
             // The two curves mirror each other and meet at the bottom of the cup, (0, 0.08),
             // where the stem begins.
             cairo_curve_to(k.cr(), cx + s * 0.2, cy, cx + s * 0.1, cy + s * 0.08, cx, cy + s * 0.08);
             cairo_curve_to(k.cr(), cx - s * 0.1, cy + s * 0.08, cx - s * 0.2, cy, cx - s * 0.2, cy - s * 0.28);
             cairo_close_path(k.cr());
             k.fill();
             cairo_new_path(k.cr());
             // The left half of a small circle centred on the cup's edge makes a handle; its
             // mirror image follows. Clearing the path first keeps a line from being drawn to the
             // arc's start.
             cairo_arc(k.cr(), cx - s * 0.2, cy - s * 0.15, s * 0.09, M_PI * 0.5, M_PI * 1.5);
             k.line(W * 0.7);
             cairo_new_path(k.cr());
             cairo_arc(k.cr(), cx + s * 0.2, cy - s * 0.15, s * 0.09, -M_PI * 0.5, M_PI * 0.5);
             k.line(W * 0.7);
             k.move(cx, cy + s * 0.08);
             k.to(cx, cy + s * 0.2);
             k.line(W);
             k.pen.roundedRect(cx - s * 0.16, cy + s * 0.2, s * 0.32, s * 0.09, s * 0.02);
             k.fill();
         }},
        {"podium", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             // The three blocks differ in height but share a base at 0.3: -0.12 + 0.42, 0.02 +
             // 0.28 and 0.1 + 0.2. Changing a height means moving the top as well.
             k.pen.roundedRect(cx - s * 0.09, cy - s * 0.12, s * 0.18, s * 0.42, s * 0.02);
             k.fill();
             k.pen.roundedRect(cx - s * 0.31, cy + s * 0.02, s * 0.18, s * 0.28, s * 0.02);
             k.fill();
             k.pen.roundedRect(cx + s * 0.13, cy + s * 0.1, s * 0.18, s * 0.2, s * 0.02);
             k.fill();
             k.pen.star(cx, cy - s * 0.25, 5, s * 0.09, s * 0.04, 0);
             k.fill();
         }},
        {"sound", [](const Ink& k, double cx, double cy) {
             speaker(k, cx, cy);
             for (int i = 1; i <= 2; ++i) {
                 cairo_new_path(k.cr());
                 // The waves have radii 0.2 and 0.3 and reach 0.7 radians, about 40 degrees, above
                 // and below the axis.
                 cairo_arc(k.cr(), cx + k.s * 0.04, cy, k.s * (0.1 + 0.1 * i), -0.7, 0.7);
                 k.line(W * 0.8);
             }
         }},
        {"soundoff", [](const Ink& k, double cx, double cy) {
             // Shifted left to make room for the cross, so the speaker's right edge falls at -0.02
             // and the cross starts at 0.1.
             speaker(k, cx - k.s * 0.04, cy);
             k.move(cx + k.s * 0.1, cy - k.s * 0.1);
             k.to(cx + k.s * 0.3, cy + k.s * 0.1);
             k.move(cx + k.s * 0.3, cy - k.s * 0.1);
             k.to(cx + k.s * 0.1, cy + k.s * 0.1);
             k.line(W * 0.9);
         }},
        {"music", [](const Ink& k, double cx, double cy) { note(k, cx, cy); }},
        {"musicoff", [](const Ink& k, double cx, double cy) {
             note(k, cx, cy);
             slash(k, cx, cy);
         }},
        {"graphics", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.3, cy - s * 0.24, s * 0.6, s * 0.48, s * 0.05);
             k.line(W * 0.8);
             // The lowest corners stay at 0.18, clear of the frame's bottom edge at 0.24.
             k.pen.polygon({{cx - s * 0.24, cy + s * 0.18}, {cx - s * 0.06, cy - s * 0.04}, {cx + s * 0.06, cy + s * 0.08},
                            {cx + s * 0.14, cy}, {cx + s * 0.24, cy + s * 0.18}});
             k.fill();
             k.pen.circle(cx + s * 0.13, cy - s * 0.12, s * 0.05);
             k.fill();
         }},
        {"contrast", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.circle(cx, cy, s * 0.28);
             k.line(W * 0.8);
             cairo_new_path(k.cr());
             // Closing the half circle draws its vertical diameter, so only the right half is
             // filled.
             cairo_arc(k.cr(), cx, cy, s * 0.28, -M_PI / 2, M_PI / 2);
             cairo_close_path(k.cr());
             k.fill();
         }},
        {"cloud", [](const Ink& k, double cx, double cy) {
             cloud(k, cx, cy);
             k.line(W * 0.8);
         }},
        {"cloudup", [](const Ink& k, double cx, double cy) {
             // Raising the cloud by 0.06 puts its base at 0.12, and the arrow rises through it
             // from 0.32.
             cloud(k, cx, cy - k.s * 0.06);
             k.line(W * 0.8);
             k.move(cx, cy + k.s * 0.32);
             k.to(cx, cy + k.s * 0.02);
             k.line(W * 0.9);
             arrowHead(k, cx, cy - k.s * 0.06, -M_PI / 2, k.s * 0.16);
         }},
        {"stats", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             const double heights[] = {0.22, 0.42, 0.32};
             for (int i = 0; i < 3; ++i) {
                 const double x = cx - s * 0.27 + i * s * 0.2;
                 // The top is worked out from the height so that the bars all stand at 0.28. They
                 // start 0.2 apart and are 0.14 wide, which leaves gaps of 0.06.
                 k.pen.roundedRect(x, cy + s * 0.28 - s * heights[i], s * 0.14, s * heights[i], s * 0.02);
                 k.fill();
             }
             k.move(cx - s * 0.32, cy + s * 0.3);
             k.to(cx + s * 0.32, cy + s * 0.3);
             k.line(W * 0.6);
         }},
        {"language", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.3, cy - s * 0.26, s * 0.6, s * 0.4, s * 0.08);
             k.line(W * 0.8);
             // The tail's upper edge lies on the bubble's bottom line, -0.26 + 0.4 = 0.14, so the
             // two join.
             k.pen.polygon({{cx - s * 0.12, cy + s * 0.14}, {cx - s * 0.16, cy + s * 0.3}, {cx + s * 0.04, cy + s * 0.14}});
             k.fill();
             for (int i = 0; i < 2; ++i) {
                 k.move(cx - s * 0.18, cy - s * 0.12 + i * s * 0.13);
                 // The second text line ends 0.1 sooner than the first, at 0.08 instead of 0.18.
                 k.to(cx + s * 0.18 - i * s * 0.1, cy - s * 0.12 + i * s * 0.13);
                 k.line(W * 0.6);
             }
         }},
        {"metric", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_save(k.cr());
             cairo_translate(k.cr(), cx, cy);
             // The ruler is laid out flat around the origin and turned 45 degrees, which raises
             // its right end. Rotation does not change lengths, so the line widths stay true.
             cairo_rotate(k.cr(), -M_PI / 4);
             k.pen.roundedRect(-s * 0.36, -s * 0.11, s * 0.72, s * 0.22, s * 0.03);
             k.line(W * 0.75);
             for (int i = 0; i < 7; ++i) {
                 const double x = -s * 0.27 + i * s * 0.09;
                 k.move(x, -s * 0.11);
                 // Ticks hang from the upper edge at -0.11. Even ones reach the middle line and
                 // are 0.11 long; odd ones stop at -0.04 and are 0.07 long.
                 k.to(x, -s * ((i % 2 == 0) ? 0.0 : 0.04));
                 k.line(W * 0.5);
             }
             cairo_restore(k.cr());
         }},
        {"star", [](const Ink& k, double cx, double cy) {
             cairo_set_line_join(k.cr(), CAIRO_LINE_JOIN_ROUND);
             // The centre is lowered by 0.02 because the star's lower tips reach only about 0.26
             // below it, while the top tip reaches 0.32 above.
             k.pen.star(cx, cy + k.s * 0.02, 5, k.s * 0.32, k.s * 0.14, 0);
             k.fill();
         }},
        {"legal", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.22, cy - s * 0.3, s * 0.44, s * 0.6, s * 0.05);
             k.line(W * 0.8);
             for (int i = 0; i < 4; ++i) {
                 k.move(cx - s * 0.12, cy - s * 0.16 + i * s * 0.1);
                 // The last of the four lines is cut short, like the end of a paragraph.
                 k.to(cx + s * (i == 3 ? 0.02 : 0.12), cy - s * 0.16 + i * s * 0.1);
                 k.line(W * 0.55);
             }
         }},
        {"mail", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.3, cy - s * 0.2, s * 0.6, s * 0.4, s * 0.04);
             k.line(W * 0.8);
             k.move(cx - s * 0.28, cy - s * 0.17);
             k.to(cx, cy + s * 0.04);
             k.to(cx + s * 0.28, cy - s * 0.17);
             k.line(W * 0.8);
         }},
        {"facebook", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.28, cy - s * 0.28, s * 0.56, s * 0.56, s * 0.1);
             k.line(W * 0.8);
             cairo_new_path(k.cr());
             // A quarter circle that starts at (0.03, -0.08), the same point where the upright
             // begins, so the hook and the upright read as one line. The upright runs down to the
             // frame's edge at 0.28.
             cairo_arc(k.cr(), cx + s * 0.13, cy - s * 0.08, s * 0.1, M_PI, M_PI * 1.5);
             k.move(cx + s * 0.03, cy - s * 0.08);
             k.to(cx + s * 0.03, cy + s * 0.28);
             k.move(cx - s * 0.07, cy + s * 0.04);
             k.to(cx + s * 0.15, cy + s * 0.04);
             k.line(W * 0.85);
         }},
        {"twitter", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_new_sub_path(k.cr());
             cairo_move_to(k.cr(), cx - s * 0.3, cy + s * 0.16);
             cairo_curve_to(k.cr(), cx - s * 0.05, cy + s * 0.22, cx + s * 0.18, cy + s * 0.05, cx + s * 0.16, cy - s * 0.12);
             cairo_line_to(k.cr(), cx + s * 0.3, cy - s * 0.2);
             cairo_line_to(k.cr(), cx + s * 0.14, cy - s * 0.2);
             cairo_curve_to(k.cr(), cx + s * 0.02, cy - s * 0.3, cx - s * 0.12, cy - s * 0.18, cx - s * 0.08, cy - s * 0.06);
             cairo_curve_to(k.cr(), cx - s * 0.2, cy - s * 0.08, cx - s * 0.27, cy - s * 0.16, cx - s * 0.28, cy - s * 0.2);
             cairo_curve_to(k.cr(), cx - s * 0.3, cy - s * 0.06, cx - s * 0.2, cy + s * 0.06, cx - s * 0.12, cy + s * 0.08);
             // Closing joins the last curve's end at (-0.12, 0.08) to the start at (-0.3, 0.16),
             // which completes the silhouette for the fill.
             cairo_close_path(k.cr());
             k.fill();
         }},
        {"instagram", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.28, cy - s * 0.28, s * 0.56, s * 0.56, s * 0.14);
             k.line(W * 0.8);
             k.pen.circle(cx, cy, s * 0.12);
             k.line(W * 0.8);
             k.pen.circle(cx + s * 0.16, cy - s * 0.16, s * 0.035);
             k.fill();
         }},
        {"discord", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.38, s * 0.15);
             // The tail overlaps the body by 0.02 and is traced in the same direction, so the
             // winding rule fills both as one area, overlap included.
             k.pen.polygon({{cx - s * 0.06, cy + s * 0.14}, {cx + s * 0.16, cy + s * 0.14}, {cx + s * 0.2, cy + s * 0.3}});
             k.fill();
             Ink eye{k.pen, palette::inkShadow, 0, k.s};
             // The eyes are dark marks on top of the body, so they belong to the ink pass alone;
             // the body's ink would cover them if they were drawn with the outline.
             if (k.grow == 0) {
                 k.pen.circle(cx - s * 0.1, cy - s * 0.03, s * 0.05);
                 eye.fill();
                 k.pen.circle(cx + s * 0.1, cy - s * 0.03, s * 0.05);
                 eye.fill();
             }
         }},
        {"web", [](const Ink& k, double cx, double cy) { globe(k, cx, cy); }},
        {"home", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_set_line_join(k.cr(), CAIRO_LINE_JOIN_ROUND);
             k.move(cx - s * 0.32, cy - s * 0.02);
             k.to(cx, cy - s * 0.3);
             k.to(cx + s * 0.32, cy - s * 0.02);
             k.line(W);
             // The walls and floor are one open line that starts under the roof, at -0.08. The
             // door's lower edge meets the floor at 0.28.
             k.move(cx - s * 0.22, cy - s * 0.08);
             k.to(cx - s * 0.22, cy + s * 0.28);
             k.to(cx + s * 0.22, cy + s * 0.28);
             k.to(cx + s * 0.22, cy - s * 0.08);
             k.line(W);
             k.pen.roundedRect(cx - s * 0.06, cy + s * 0.08, s * 0.12, s * 0.2, s * 0.02);
             k.fill();
         }},
        {"ringed", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.circle(cx, cy, s * 0.17);
             k.fill();
             cairo_save(k.cr());
             cairo_translate(k.cr(), cx, cy);
             cairo_rotate(k.cr(), -0.35);
             // The ring shares the disc's colour, so only the parts beyond the disc's radius of
             // 0.17 stand out. The turn of 0.35 radians raises its right end by about 20 degrees.
             k.pen.ellipse(0, 0, s * 0.34, s * 0.1);
             k.line(W * 0.7);
             cairo_restore(k.cr());
         }},
        {"calendar", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.28, cy - s * 0.22, s * 0.56, s * 0.5, s * 0.06);
             k.line(W * 0.8);
             k.move(cx - s * 0.28, cy - s * 0.08);
             k.to(cx + s * 0.28, cy - s * 0.08);
             k.line(W * 0.8);
             // Steps from -1 to 1, giving two binding marks that straddle the top edge at -0.22.
             for (int i = -1; i <= 1; i += 2) {
                 k.move(cx + i * s * 0.14, cy - s * 0.3);
                 k.to(cx + i * s * 0.14, cy - s * 0.16);
                 k.line(W * 0.8);
             }
             k.pen.star(cx, cy + s * 0.1, 5, s * 0.1, s * 0.045, 0);
             k.fill();
         }},
        {"clock", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.circle(cx, cy, s * 0.29);
             k.line(W * 0.8);
             // Both hands are one line through the centre, so they meet there in a round join.
             k.move(cx, cy - s * 0.18);
             k.to(cx, cy);
             k.to(cx + s * 0.13, cy + s * 0.08);
             k.line(W * 0.8);
         }},
        {"check", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_set_line_join(k.cr(), CAIRO_LINE_JOIN_ROUND);
             k.move(cx - s * 0.26, cy + s * 0.02);
             k.to(cx - s * 0.07, cy + s * 0.22);
             k.to(cx + s * 0.28, cy - s * 0.2);
             k.line(W * 1.4);
         }},
        {"cross", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             // Both diagonals go into a single stroke, so a translucent colour is not laid down
             // twice where they cross.
             k.move(cx - s * 0.22, cy - s * 0.22);
             k.to(cx + s * 0.22, cy + s * 0.22);
             k.move(cx + s * 0.22, cy - s * 0.22);
             k.to(cx - s * 0.22, cy + s * 0.22);
             k.line(W * 1.4);
         }},
        {"eyeoff", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             cairo_new_sub_path(k.cr());
             cairo_move_to(k.cr(), cx - s * 0.32, cy);
             // The two curves share their end points at 0.32 to either side and form an almond.
             // The control points lie 0.24 off the axis, which takes each lid three quarters of
             // that far, to 0.18.
             cairo_curve_to(k.cr(), cx - s * 0.15, cy - s * 0.24, cx + s * 0.15, cy - s * 0.24, cx + s * 0.32, cy);
             cairo_curve_to(k.cr(), cx + s * 0.15, cy + s * 0.24, cx - s * 0.15, cy + s * 0.24, cx - s * 0.32, cy);
             cairo_close_path(k.cr());
             k.line(W * 0.8);
             k.pen.circle(cx, cy, s * 0.08);
             k.fill();
             slash(k, cx, cy);
         }},
        {"gamepad", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             // The radius is half the height, so both ends are full half circles.
             k.pen.roundedRect(cx - s * 0.32, cy - s * 0.16, s * 0.64, s * 0.32, s * 0.16);
             k.line(W * 0.8);
             k.move(cx - s * 0.2, cy);
             k.to(cx - s * 0.08, cy);
             k.move(cx - s * 0.14, cy - s * 0.06);
             k.to(cx - s * 0.14, cy + s * 0.06);
             k.line(W * 0.6);
             k.pen.circle(cx + s * 0.12, cy - s * 0.03, s * 0.035);
             k.fill();
             k.pen.circle(cx + s * 0.19, cy + s * 0.04, s * 0.035);
             k.fill();
         }},
        {"hand", [](const Ink& k, double cx, double cy) {
             const double s = k.s;
             k.pen.roundedRect(cx - s * 0.07, cy - s * 0.3, s * 0.14, s * 0.4, s * 0.07);
             k.fill();
             // The palm starts at the centre line and the finger ends 0.1 below it, so the two
             // overlap and read as one hand.
             k.pen.roundedRect(cx - s * 0.2, cy, s * 0.4, s * 0.3, s * 0.12);
             k.fill();
         }},
    };
    return table;
}

}  // namespace

bool Pictogram::draw(const Pen& pen, const std::string& name, double cx, double cy, double size, const Colour& ink) {
    // An unknown name returns before the context is touched, so the caller can fall back to
    // something else.
    const auto it = shapes().find(name);
    if (it == shapes().end()) {
        return false;
    }
    cairo_t* cr = pen.cr();
    // Shapes may change the line join or the fill rule; the matching restore keeps such changes
    // from reaching the caller.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drops any path the caller left behind, which the first fill or stroke would otherwise paint
    // too. A path is not part of the saved state, so it is not brought back.
    cairo_new_path(cr);
    // The whole outline comes before any ink, so the dark edge of one part never covers another
    // part's colour. At size 100 lines grow by 7, which shows as a rim of 3.5 on each side, and
    // the shadow's alpha follows the ink's: 0.5 gives 0.375.
    it->second(Ink{pen, palette::inkShadow.withAlpha(0.75 * ink.a), size * 0.07, size}, cx, cy);
    cairo_new_path(cr);
    it->second(Ink{pen, ink, 0, size}, cx, cy);
    cairo_restore(cr);
    return true;
}

}  // namespace toolkit

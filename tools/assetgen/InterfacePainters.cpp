// Painters of the interface: popup and box panels, button backgrounds, list rows, icons,
// progress bars, tiles, badges and the navigation bar.
#include <cmath>

#include "tools/assetgen/PainterRegistry.h"
#include "tools/common/Palette.h"
#include "tools/common/Pictogram.h"
#include "tools/common/Rng.h"
#include "tools/common/SpaceArt.h"

namespace assetgen {

using toolkit::Colour;
using toolkit::Pen;
using toolkit::SpaceArt;
namespace palette = toolkit::palette;

namespace {

// A panel: dark blue glass with a light rim. The fill is flat through the middle so that it
// can be stretched there.
void panel(const Pen& pen, double x, double y, double w, double h, double radius, double alpha, double rimWidth) {
    pen.roundedRect(x, y, w, h, radius);
    const Colour mid = palette::panel.withAlpha(alpha);
    pen.linearFillPreserve(0, y, 0, y + h,
                           {{0, palette::panelLight.withAlpha(alpha)}, {0.4, mid}, {0.6, mid}, {1, palette::spaceNavy.withAlpha(alpha)}});
    pen.stroke(palette::rim.withAlpha(0.85), rimWidth);
    pen.roundedRect(x + rimWidth * 1.5, y + rimWidth * 1.5, w - rimWidth * 3, h - rimWidth * 3, radius - rimWidth * 1.5);
    pen.stroke(palette::rimSoft.withAlpha(0.5), rimWidth * 0.5);
}

bool popupPanel(const Pen& pen, const PaintJob& job) {
    panel(pen, 2, 2, job.width - 4, job.height - 4, job.width * 0.16, 0.94, job.width * 0.02);
    return true;
}

bool boxPanel(const Pen& pen, const PaintJob& job) {
    panel(pen, 2, 2, job.width - 4, job.height - 4, job.width * 0.12, 0.78, job.width * 0.012);
    return true;
}

// Popup buttons: a light rim and a tinted glass body; the game tints the whole picture beige,
// so the colours here are kept light. Pressed buttons glow from inside.
bool popupButton(const Pen& pen, const PaintJob& job) {
    const std::string colour = job.entry.text("colour");
    Colour body;
    if (colour == "green") body = Colour::hex(0x5fd39a);
    else if (colour == "red") body = Colour::hex(0xff8a6a);
    else return false;
    const double u = job.width / 51;
    const double inset = 3 * u;
    const double x = inset, y = inset, w = job.width - 2 * inset, h = job.height - 2 * inset;
    pen.roundedRect(x, y + 2 * u, w, h, 14 * u);
    pen.fill(palette::inkShadow.withAlpha(0.5));
    pen.roundedRect(x, y, w, h, 14 * u);
    const Colour top = body.mix(Colour::hex(0xffffff), job.pressed ? 0.5 : 0.25).withAlpha(job.pressed ? 0.75 : 0.55);
    const Colour bottom = body.scaled(job.pressed ? 0.8 : 0.55).withAlpha(job.pressed ? 0.75 : 0.55);
    pen.linearFillPreserve(0, y, 0, y + h, {{0, top}, {1, bottom}});
    pen.stroke(Colour::hex(0xffffff, 0.95), (job.pressed ? 2.6 : 1.8) * u);
    pen.roundedRect(x + 4 * u, y + 3 * u, w - 8 * u, h * 0.35, 10 * u);
    pen.fill(Colour::hex(0xffffff, job.pressed ? 0.12 : 0.2));
    return true;
}

// The list row: a white bar the game tints dark (alternating shades).
bool rowBar(const Pen& pen, const PaintJob& job) {
    const double r = job.height * 0.22;
    pen.roundedRect(2, 3, job.width - 4, job.height - 6, r);
    pen.fillPreserve(Colour::hex(0xffffff, 0.88));
    pen.stroke(Colour::hex(0xffffff), 2);
    return true;
}

// The box title tab: a pill, stretched through its middle column by the title's width.
bool boxHeader(const Pen& pen, const PaintJob& job) {
    const double h = job.height * 0.72;
    const double y = (job.height - h) / 2;
    pen.roundedRect(2, y + 2, job.width - 4, h, h / 2);
    pen.fill(palette::inkShadow.withAlpha(0.5));
    pen.roundedRect(2, y, job.width - 4, h, h / 2);
    pen.fillPreserve(palette::panelLight.withAlpha(0.96));
    pen.stroke(palette::yellow.withAlpha(0.85), job.height * 0.035);
    return true;
}

bool volumeArrow(const Pen& pen, const PaintJob& job) {
    const std::string dir = job.entry.text("dir");
    if (dir != "left" && dir != "right") {
        return false;
    }
    const double flip = dir == "left" ? -1 : 1;
    const double cx = job.width / 2, cy = job.height / 2, s = job.height;
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - flip * s * 0.12, cy - s * 0.24);
        cairo_line_to(cr, cx + flip * s * 0.12, cy);
        cairo_line_to(cr, cx - flip * s * 0.12, cy + s * 0.24);
        if (pass == 0) pen.stroke(palette::inkShadow.withAlpha(0.7), s * 0.16);
        else pen.stroke(palette::beige, s * 0.1);
    }
    cairo_restore(cr);
    return true;
}

// Icon buttons: a pictogram (or a piece of the board's art) on a round dark socket; the pressed
// picture lights the rim and the pictogram in yellow.
bool icon(const Pen& pen, const PaintJob& job) {
    const double s = job.width, c = s / 2;
    const double socket = job.entry.number("socket", 1);
    if (socket != 0) {
        pen.glow(c, c, s * 0.5, palette::spaceDeep.withAlpha(0.6));
        pen.circle(c, c, s * 0.4);
        pen.fillPreserve(palette::panel.withAlpha(0.75));
        pen.stroke((job.pressed ? palette::yellow : palette::rim).withAlpha(0.9), s * 0.03);
    }
    const Colour ink = job.pressed ? palette::yellow : palette::ink;
    const double size = s * (job.pressed ? 0.7 : 0.74);
    const std::string art = job.entry.text("art");
    if (art == "sun") SpaceArt::sun(pen, c, c, size * 1.15, 0);
    else if (art == "asteroid") SpaceArt::asteroid(pen, c, c, size * 1.2, 0.5);
    else if (art == "nolight") SpaceArt::noLightMark(pen, c, c, size * 1.4);
    else if (art == "noblock") SpaceArt::noBlockMark(pen, c, c, size * 1.4);
    else if (art == "empty") SpaceArt::emptyMark(pen, c, c, size * 1.8);
    else if (!toolkit::Pictogram::draw(pen, job.entry.text("glyph"), c, c, size, ink)) return false;
    return true;
}

// The navigation bar's slice, stretched along the bar: a solid bar with a bright top edge, its
// lower part below the screen's edge.
bool navbar(const Pen& pen, const PaintJob& job) {
    const double h = job.height, w = job.width;
    const double top = h * 0.9;
    cairo_rectangle(pen.cr(), 0, h - top, w, top);
    pen.verticalGradient(h - top, h, palette::panel.withAlpha(0.96), palette::spaceDeep.withAlpha(0.98));
    cairo_rectangle(pen.cr(), 0, h - top - h * 0.05, w, h * 0.05);
    pen.verticalGradient(h - top - h * 0.05, h - top, palette::rim.withAlpha(0), palette::rim.withAlpha(0.35));
    cairo_rectangle(pen.cr(), 0, h - top, w, h * 0.018);
    pen.fill(palette::rim.withAlpha(0.9));
    return true;
}

bool levelNumberBadge(const Pen& pen, const PaintJob& job) {
    const double h = job.height * 0.8, y = (job.height - h) / 2;
    pen.roundedRect(4, y, job.width - 8, h, h / 2);
    pen.verticalGradient(y, y + h, Colour::hex(0xeef3ff), Colour::hex(0xb4c6ee));
    pen.roundedRect(4, y, job.width - 8, h, h / 2);
    pen.stroke(Colour::hex(0xffffff), job.height * 0.03);
    return true;
}

// The end-of-level banner, drawn at 60 % over the sky and the pack's planet: a band lighter
// than the sky that the menu and share buttons sit on, its rim along its lower edge and a soft
// shadow under it.
bool banner(const Pen& pen, const PaintJob& job) {
    const double w = job.width, h = job.height, rim = h * 0.78;
    cairo_rectangle(pen.cr(), 0, 0, w, rim);
    pen.verticalGradient(0, rim, palette::panelLight.withAlpha(0.95), palette::nebulaBlue.withAlpha(0.9));
    cairo_rectangle(pen.cr(), 0, rim, w, h - rim);
    pen.verticalGradient(rim, h, palette::spaceDeep.withAlpha(0.7), palette::spaceDeep.withAlpha(0));
    cairo_rectangle(pen.cr(), 0, rim - h * 0.02, w, h * 0.03);
    pen.fill(palette::rim.withAlpha(0.95));
    return true;
}

bool levelsHeader(const Pen& pen, const PaintJob& job) {
    const double w = job.width, h = job.height;
    cairo_rectangle(pen.cr(), 0, 0, w, h * 0.94);
    pen.verticalGradient(0, h * 0.94, palette::spaceNavy.withAlpha(0.97), palette::panel.withAlpha(0.92));
    toolkit::Rng rng(static_cast<uint64_t>(w * 7 + h));
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h * 0.85);
        SpaceArt::sparkle(pen, x, y, rng.range(3, 8), palette::ink.withAlpha(rng.range(0.2, 0.6)));
    }
    cairo_rectangle(pen.cr(), 0, h * 0.94, w, h * 0.06);
    pen.verticalGradient(h * 0.94, h, palette::rim.withAlpha(0.9), palette::rim.withAlpha(0));
    return true;
}

// The header's completion strip: the game reveals it from the left and tints it.
// The game tints it a dull warm grey and shows the done share from the left: a band over the
// header's lower half, strongest at its rim, so that the done part reads against the dark header.
bool levelsHeaderProgress(const Pen& pen, const PaintJob& job) {
    const double h = job.height;
    cairo_rectangle(pen.cr(), 0, h * 0.45, job.width, h * 0.49);
    pen.verticalGradient(h * 0.45, h * 0.94, Colour::hex(0xffffff, 0.0), Colour::hex(0xffffff, 0.95));
    return true;
}

// The pack's completion bar: the inner bar spans 14.1 % to 85.6 % of the picture's width,
// where the game's fill rule puts it; the frame carries a cap at each end.
constexpr double BAR_START = 0.14114833;
constexpr double BAR_END = 0.8564593;

bool packBarInside(const Pen& pen, const PaintJob& job) {
    const double h = job.height;
    pen.roundedRect(job.width * BAR_START, h * 0.32, job.width * (BAR_END - BAR_START), h * 0.36, h * 0.18);
    pen.fill(Colour::hex(0xffffff));
    return true;
}

bool packBarOutside(const Pen& pen, const PaintJob& job) {
    const double w = job.width, h = job.height;
    const double x0 = w * BAR_START, x1 = w * BAR_END;
    pen.roundedRect(x0 - h * 0.08, h * 0.24, x1 - x0 + h * 0.16, h * 0.52, h * 0.26);
    pen.stroke(palette::beige, h * 0.07);
    for (double x : {x0 * 0.55, w - x0 * 0.55}) {
        pen.circle(x, h / 2, h * 0.22);
        pen.fillPreserve(palette::panelLight);
        pen.stroke(palette::beige, h * 0.07);
        pen.circle(x, h / 2, h * 0.08);
        pen.fill(palette::yellow);
    }
    return true;
}

bool separator(const Pen& pen, const PaintJob& job) {
    const Colour c = palette::beige;
    cairo_rectangle(pen.cr(), 0, job.height * 0.25, job.width, job.height * 0.5);
    pen.linearFill(0, 0, job.width, 0, {{0, c.withAlpha(0)}, {0.5, c}, {1, c.withAlpha(0)}});
    return true;
}

bool sectionBar(const Pen& pen, const PaintJob& job) {
    const Colour c = palette::beige;
    cairo_rectangle(pen.cr(), 0, job.height * 0.2, job.width, job.height * 0.6);
    pen.linearFill(0, 0, job.width, 0, {{0, c.withAlpha(0)}, {1, c.withAlpha(0.9)}});
    return true;
}

// Level tiles carry a black number in their lower right corner, so both are light; the game
// tints the completed one with the level's difficulty colour.
bool levelTile(const Pen& pen, const PaintJob& job) {
    const std::string state = job.entry.text("state");
    const bool done = state == "done";
    if (!done && state != "notdone") {
        return false;
    }
    const double s = job.width, m = s * 0.05;
    pen.roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.16);
    if (done) {
        pen.verticalGradient(m, s - m, Colour::hex(0xffffff), Colour::hex(0xe4e4e4));
    } else {
        pen.verticalGradient(m, s - m, Colour::hex(0xcdd8f2), Colour::hex(0x9fb0d8));
    }
    pen.roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.16);
    pen.stroke(done ? Colour::hex(0xffffff) : Colour::hex(0xe6edff), s * 0.03);
    if (done) {
        pen.star(s * 0.3, s * 0.32, 5, s * 0.14, s * 0.06, 0);
        pen.fill(Colour::hex(0xc8c8c8, 0.9));
    } else {
        pen.circle(s * 0.3, s * 0.32, s * 0.1);
        pen.stroke(Colour::hex(0x6d7fab, 0.6), s * 0.025);
    }
    return true;
}

bool workInProgress(const Pen& pen, const PaintJob& job) {
    const double c = job.width / 2, r = job.width * 0.36;
    pen.circle(c, c, r);
    pen.fillPreserve(palette::deepBlue);
    pen.stroke(Colour::hex(0xffffff), job.width * 0.08);
    cairo_new_path(pen.cr());
    cairo_move_to(pen.cr(), c, c);
    cairo_arc(pen.cr(), c, c, r * 0.6, -M_PI / 2, M_PI / 2);
    cairo_close_path(pen.cr());
    pen.fill(Colour::hex(0xffffff));
    return true;
}

bool difficulty(const Pen& pen, const PaintJob& job) {
    const int level = static_cast<int>(job.entry.number("level"));
    if (level < 1 || level > 3) {
        return false;
    }
    const Colour colours[] = {Colour::hex(0x4fd07a), Colour::hex(0xffa024), Colour::hex(0xff4a2e)};
    const Colour c = colours[level - 1];
    const double s = job.width, mid = s / 2;
    pen.circle(mid, mid, s * 0.44);
    pen.fillPreserve(c.scaled(0.45));
    pen.stroke(c, s * 0.06);
    for (int i = 0; i < level; ++i) {
        const double x = mid + (i - (level - 1) / 2.0) * s * 0.26;
        pen.star(x, mid + s * 0.02, 5, s * 0.15, s * 0.065, 0);
        pen.fill(c.mix(Colour::hex(0xffffff), 0.35));
    }
    return true;
}

// The completed-levels badge: a ringed planet whose disc holds the count (drawn at twice the
// font's size, up to 2.5 em wide).
// The game draws the count at 0.45 of the badge's height from its bottom: the disc is centred there.
bool counterBadge(const Pen& pen, const PaintJob& job) {
    const double s = job.width, c = s / 2, discY = s * 0.55;
    cairo_t* cr = pen.cr();
    pen.glow(c, discY, s * 0.5, (job.pressed ? palette::yellow : palette::rim).withAlpha(0.35));
    cairo_save(cr);
    cairo_translate(cr, c, discY);
    cairo_rotate(cr, -0.25);
    pen.ellipse(0, 0, s * 0.49, s * 0.14);
    pen.stroke((job.pressed ? palette::yellow : palette::sunGold).withAlpha(0.9), s * 0.035);
    cairo_restore(cr);
    pen.circle(c, discY, s * 0.37);
    pen.fillPreserve(palette::deepBlue);
    pen.stroke(job.pressed ? palette::yellow : palette::rim, s * 0.03);
    return true;
}

bool cover(const Pen& pen, const PaintJob& job) {
    cairo_rectangle(pen.cr(), 0, 0, job.width, job.height);
    pen.verticalGradient(0, job.height, palette::spaceNavy, palette::spaceDeep);
    cairo_rectangle(pen.cr(), 0.5, 0.5, job.width - 1, job.height - 1);
    pen.stroke(palette::rimSoft.withAlpha(0.6), 1);
    return true;
}

}  // namespace

void addInterfacePainters(PainterRegistry& registry) {
    registry.add("popup_panel", popupPanel);
    registry.add("box_panel", boxPanel);
    registry.add("popup_button", popupButton);
    registry.add("row_bar", rowBar);
    registry.add("box_header", boxHeader);
    registry.add("volume_arrow", volumeArrow);
    registry.add("icon", icon);
    registry.add("navbar", navbar);
    registry.add("level_number_badge", levelNumberBadge);
    registry.add("banner", banner);
    registry.add("levels_header", levelsHeader);
    registry.add("levels_header_progress", levelsHeaderProgress);
    registry.add("pack_bar_inside", packBarInside);
    registry.add("pack_bar_outside", packBarOutside);
    registry.add("separator", separator);
    registry.add("section_bar", sectionBar);
    registry.add("level_tile", levelTile);
    registry.add("work_in_progress", workInProgress);
    registry.add("difficulty", difficulty);
    registry.add("counter_badge", counterBadge);
    registry.add("cover", cover);
}

}  // namespace assetgen

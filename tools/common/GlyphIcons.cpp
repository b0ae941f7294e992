/*
 * Maps the icon code points to small colour drawings made with the shared sphere, space and
 * pictogram painters. The list in codePoints() answers which characters are icons, while the
 * switch in paint() does the drawing. The two are separate, so a new icon has to be entered in
 * both.
 */
#include "tools/common/GlyphIcons.h"

#include <algorithm>
#include <cmath>

#include "tools/common/Palette.h"
#include "tools/common/Pictogram.h"
#include "tools/common/SpaceArt.h"
#include "tools/common/Sphere.h"

namespace toolkit {

namespace {

// The planet's radius is 0.3 of the icon size. litSides may be at most 3, the length of the angle
// table.
void planetIcon(const Pen& pen, double cx, double cy, double size, int litSides) {
    const double r = size * 0.3;
    SphereLook look;
    look.seed = 0x91A7E7;
    Sphere::paint(pen, cx, cy, r, look, 0.1);
    // Up, right, left: the lit sides shown for one, two and no lit side (litSides 0).
    const double angles[] = {0, M_PI / 2, -M_PI / 2};
    // Turning the context about the planet's centre lets one upright marker serve for each side.
    // With litSides 2 it is drawn at angle 0 and then a quarter turn clockwise; with 0 the loop is
    // skipped.
    for (int i = 0; i < litSides; ++i) {
        cairo_save(pen.cr());
        cairo_translate(pen.cr(), cx, cy);
        cairo_rotate(pen.cr(), angles[i]);
        SpaceArt::sideMarker(pen, 0, 0, size * 1.05, true);
        cairo_restore(pen.cr());
    }
}

}  // namespace

const std::vector<char32_t>& GlyphIcons::codePoints() {
    static const std::vector<char32_t> list = {REFERENCE_ICON, 0x82,   0x89,   0x8A,   0x20C0, 0x20C1,
                                               0x20C2,         0x20C3, 0x20C4, 0x20C5, 0x20C6, 0x20C7,
                                               0x20CB,         0x20CC, 0x20CD, 0x20CE, 0x20CF, 0x20D0};
    return list;
}

bool GlyphIcons::isIcon(char32_t codePoint) {
    const auto& list = codePoints();
    return std::find(list.begin(), list.end(), codePoint) != list.end();
}

// The result is true once something was drawn. The pictogram cases pass on the result of the name
// lookup, so a name absent from that table also gives false.
bool GlyphIcons::paint(const Pen& pen, char32_t codePoint, double cx, double cy, double size) {
    switch (codePoint) {
        case REFERENCE_ICON: {
            SphereLook look;
            look.kind = SurfaceKind::Banded;
            look.seed = 7;
            Sphere::paint(pen, cx, cy, size * 0.26, look, 0);
            cairo_save(pen.cr());
            cairo_translate(pen.cr(), cx, cy);
            cairo_rotate(pen.cr(), -0.4);
            // The ring is drawn after the sphere and so crosses in front of it. Its outline is
            // 0.88 of the size wide, and with the 0.05 stroke it spans 0.93, which stays inside
            // the square.
            pen.ellipse(0, 0, size * 0.44, size * 0.12);
            pen.stroke(palette::sunGold, size * 0.05);
            cairo_restore(pen.cr());
            return true;
        }
        case 0x82: return Pictogram::draw(pen, "cloudup", cx, cy, size, palette::ink);
        case 0x89: return Pictogram::draw(pen, "hint", cx, cy, size, palette::sunGold);
        case 0x8A: return Pictogram::draw(pen, "trophy", cx, cy, size, palette::sunGold);
        case 0x20C0: SpaceArt::asteroid(pen, cx, cy, size * 1.15, 0.3); return true;
        case 0x20C1: SpaceArt::sun(pen, cx, cy, size * 1.1, 0); return true;
        case 0x20C2: planetIcon(pen, cx, cy, size, 1); return true;
        case 0x20C3: planetIcon(pen, cx, cy, size, 2); return true;
        case 0x20C4: planetIcon(pen, cx, cy, size, 0); return true;
        case 0x20C5: SpaceArt::noBlockMark(pen, cx, cy, size * 1.5); return true;
        case 0x20C6: SpaceArt::noLightMark(pen, cx, cy, size * 1.5); return true;
        case 0x20C7: SpaceArt::emptyMark(pen, cx, cy, size * 2); return true;
        case 0x20CB: return Pictogram::draw(pen, "check", cx, cy, size, palette::helper);
        case 0x20CC: return Pictogram::draw(pen, "cross", cx, cy, size, palette::error);
        case 0x20CD: return Pictogram::draw(pen, "showerrors", cx, cy, size, palette::ink);
        case 0x20CE: SpaceArt::blockSymbol(pen, cx, cy, size); return true;
        case 0x20CF: SpaceArt::sideMarker(pen, cx, cy + size * 0.42, size * 1.4, true); return true;
        case 0x20D0: return Pictogram::draw(pen, "podium", cx, cy, size, palette::sunGold);
        default: return false;
    }
}

}  // namespace toolkit

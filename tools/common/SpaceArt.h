#pragma once

#include <cstdint>

#include "tools/common/Pen.h"

namespace toolkit {

// The objects of the board and of the sky, each drawn into a square of side `size` centred on
// (cx, cy). Animated ones take a phase t in [0, 1) that loops without a jump.
class SpaceArt {
public:
    // Side, in the order the board numbers them: 0 left, 1 right, 2 down, 3 up.
    enum Side { Left = 0, Right = 1, Down = 2, Up = 3 };

    // The light: a small sun with a turning, breathing corona.
    static void sun(const Pen& pen, double cx, double cy, double size, double t);
    // The block: a lumpy rock turned by `angle` radians, lit from the upper left.
    static void asteroid(const Pen& pen, double cx, double cy, double size, double angle);
    // The rim of that rock lit by a ray arriving on one side (drawn alone, to sit on the rock).
    static void asteroidRim(const Pen& pen, double cx, double cy, double size, double angle, Side side);
    // The board's planet: one sphere for every digit, turning with t.
    static void boardPlanet(const Pen& pen, double cx, double cy, double size, double t);
    static double boardPlanetRadius(double size) { return size * 0.33; }
    // The marker of a lit side, pointing up (the board rotates it); glowing when a ray arrives.
    static void sideMarker(const Pen& pen, double cx, double cy, double size, bool reached);
    // A red glow on the upper rim of the planet: a dark side that a ray reaches.
    static void darkSideHalo(const Pen& pen, double cx, double cy, double size);

    // The player's marks: "nothing here", "no light here", "no block here".
    static void emptyMark(const Pen& pen, double cx, double cy, double size);
    static void noLightMark(const Pen& pen, double cx, double cy, double size);
    static void noBlockMark(const Pen& pen, double cx, double cy, double size);
    // The block's outline alone, as texts show the block as a symbol.
    static void blockSymbol(const Pen& pen, double cx, double cy, double size);

    // A beam along +x from x0 over `length`, centred on cy; its pulses repeat every length / 2 and
    // move outwards with t, so copies placed end to end continue one another.
    static void rayBeam(const Pen& pen, double x0, double cy, double length, double thickness, double t);

    // A far star: a soft dot with a four-pointed glint.
    static void sparkle(const Pen& pen, double cx, double cy, double size, const Colour& colour);
};

}  // namespace toolkit

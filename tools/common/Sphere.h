#pragma once

#include <cstdint>
#include <string>

#include "tools/common/Colour.h"
#include "tools/common/Pen.h"

namespace toolkit {

// Surfaces a sphere can wear; every kind is a wrapping texture, so a turning sphere has no seam.
enum class SurfaceKind { Terran, Banded, Cratered, Icy, Lava, Desert, Storm, Moon };

struct SphereLook {
    SurfaceKind kind = SurfaceKind::Terran;
    uint64_t seed = 1;
    // Light or neutral surfaces for pictures the game tints; false keeps the kind's own colours.
    bool neutral = false;
    Colour atmosphere = Colour::hex(0x8fd3ff, 0.55);
    // Scales the light falling on the surface (a backdrop planet stays behind the title).
    double light = 1.0;
    // Multiplies the surface's colours.
    Colour tint = Colour::hex(0xffffff);
};

// A lit sphere painted pixel by pixel: the surface turns by `turn` (0..1 is one revolution),
// light comes from the upper left, and the limb gets a thin atmosphere.
class Sphere {
public:
    static void paint(const Pen& pen, double cx, double cy, double radius, const SphereLook& look, double turn);

    // The surface colour at longitude u (0..1, wrapping) and latitude v (-1 south .. 1 north).
    static Colour surface(const SphereLook& look, double u, double v);

    // Parses "terran", "banded", ...; false for an unknown name.
    static bool kindFromName(const std::string& name, SurfaceKind& kind);
};

}  // namespace toolkit

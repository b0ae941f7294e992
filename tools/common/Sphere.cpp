/*
 * Paints a planet by computing an image one pixel at a time and then drawing it through the pen's
 * cairo context. paint sizes the image in device pixels, turns each pixel of the disc into a
 * longitude and latitude, asks surface for the bare colour there, and adds tint, light and
 * atmosphere. surface builds its patterns by passing noise through smoothstep thresholds or sines.
 * The noise objects live in one map for the whole process, one per seed, so equal seeds give equal
 * planets.
 */
#include "tools/common/Sphere.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/common/Image.h"
#include "tools/common/Noise.h"
#include "tools/common/Palette.h"

namespace toolkit {

namespace {

// Longitude 0..1 spans NOISE_PERIOD noise cells, after which the noise repeats. A layer may shift
// longitude freely but scale it only by a whole number, or its pattern breaks where u wraps.
constexpr int NOISE_PERIOD = 8;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Gives 0 up to a, 1 from b on and an S-curve between; a and b must differ. smoothstep(0.50, 0.54,
// 0.51) has t = 0.25 and returns about 0.156.
double smoothstep(double a, double b, double v) {
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

Colour grey(double level) { return {level, level, level, 1}; }

// Builds the noise once per seed, since surface asks for it at every pixel. The reference stays
// valid when other seeds are added, because std::map doesn't move its elements.
const Noise& noiseFor(uint64_t seed) {
    static std::map<uint64_t, Noise> s_noises;
    auto it = s_noises.find(seed);
    if (it == s_noises.end()) {
        it = s_noises.emplace(seed, Noise(seed, NOISE_PERIOD)).first;
    }
    return it->second;
}

}  // namespace

// The match is exact and case-sensitive; an unknown name leaves kind untouched.
bool Sphere::kindFromName(const std::string& name, SurfaceKind& kind) {
    static const std::map<std::string, SurfaceKind> kinds = {
        {"terran", SurfaceKind::Terran}, {"banded", SurfaceKind::Banded}, {"cratered", SurfaceKind::Cratered},
        {"icy", SurfaceKind::Icy},       {"lava", SurfaceKind::Lava},     {"desert", SurfaceKind::Desert},
        {"storm", SurfaceKind::Storm},   {"moon", SurfaceKind::Moon}};
    const auto it = kinds.find(name);
    if (it == kinds.end()) {
        return false;
    }
    kind = it->second;
    return true;
}

Colour Sphere::surface(const SphereLook& look, double u, double v) {
    const Noise& noise = noiseFor(look.seed);
    const double x = u * NOISE_PERIOD;
    // Pole to pole covers 4 cells against 8 around the equator, which keeps the cells square
    // there.
    const double y = (v + 1) * NOISE_PERIOD * 0.25;
    const double n = noise.fractal(x, y, 4);
    const double polar = std::fabs(v);
    switch (look.kind) {
        case SurfaceKind::Terran: {
            const double land = smoothstep(0.50, 0.54, n);
            Colour c = look.neutral ? grey(0.62).mix(grey(0.86), land) : palette::planetSea.mix(palette::planetLand, land);
            // The noise frays the edge of the ice: it starts at |v| = 0.78 where n is 0.5, but at
            // 0.74 where n is 0.7.
            c = c.mix(look.neutral ? grey(1.0) : palette::planetIce, smoothstep(0.78, 0.86, polar + (n - 0.5) * 0.2));
            // Only x needs a whole factor, as latitude doesn't wrap; y may be stretched by 2.5.
            const double cloud = smoothstep(0.55, 0.7, noise.fractal(x * 2 + 3.1, y * 2.5 + 1.7, 3));
            return c.mix(grey(1.0), cloud * 0.55);
        }
        case SurfaceKind::Banded: {
            const double band = 0.5 + 0.5 * std::sin(v * 11.0 + (n - 0.5) * 3.2);
            const double fine = 0.5 + 0.5 * std::sin(v * 29.0 + n * 5.0);
            if (look.neutral) {
                return grey(0.64 + 0.22 * band + 0.08 * fine);
            }
            return Colour::hex(0xc98a5a).mix(Colour::hex(0xf1dcb5), band).mix(Colour::hex(0xa05f3c), fine * 0.25);
        }
        case SurfaceKind::Cratered:
        case SurfaceKind::Moon: {
            const double crater = smoothstep(0.58, 0.62, noise.fractal(x * 2 + 0.5, y * 2 + 0.5, 2));
            // The rim is the wider threshold minus the narrower one: at noise 0.58 it is 1 and
            // crater 0, and from 0.62 both thresholds are 1 and it vanishes.
            const double rim = smoothstep(0.55, 0.58, noise.fractal(x * 2 + 0.5, y * 2 + 0.5, 2)) - crater;
            const double base = look.kind == SurfaceKind::Moon ? 0.72 : 0.6;
            const double level = base + (n - 0.5) * 0.35 - crater * 0.16 + rim * 0.12;
            if (look.neutral || look.kind == SurfaceKind::Moon) {
                return grey(level + (look.neutral ? 0.12 : 0.0));
            }
            return Colour::hex(0x8a7d70).scaled(level / 0.6);
        }
        case SurfaceKind::Icy: {
            // Cracks follow the contour where the noise crosses 0.5, fading out at a distance of
            // 0.035.
            const double crack = 1.0 - smoothstep(0.0, 0.035, std::fabs(noise.fractal(x + 4.4, y * 1.3 + 2.2, 3) - 0.5));
            const Colour base = look.neutral ? grey(0.85 + (n - 0.5) * 0.2) : Colour::hex(0xbfe3f5).mix(palette::planetIce, n);
            return base.mix(look.neutral ? grey(0.6) : Colour::hex(0x5a9fcf), crack * 0.7);
        }
        case SurfaceKind::Lava: {
            const double crack = 1.0 - smoothstep(0.0, 0.05, std::fabs(noise.fractal(x, y, 3) - 0.5));
            const Colour base = look.neutral ? grey(0.55 + n * 0.2) : Colour::hex(0x3a2a2a).mix(Colour::hex(0x5b3a30), n);
            return base.mix(look.neutral ? grey(1.0) : Colour::hex(0xffa23a), crack);
        }
        case SurfaceKind::Desert: {
            // Six full sine periods per revolution, a whole number, so the dunes meet where u
            // wraps.
            const double dune = 0.5 + 0.5 * std::sin((u * 2 * M_PI) * 6 + n * 8 + v * 4);
            if (look.neutral) {
                return grey(0.7 + 0.12 * dune + (n - 0.5) * 0.2);
            }
            return Colour::hex(0xd0763b).mix(Colour::hex(0xf0b46c), dune * 0.6 + (n - 0.5) * 0.4);
        }
        case SurfaceKind::Storm: {
            // Shifting x by an amount that depends on v alone shears the clouds and still wraps.
            const double swirl = noise.fractal(x + std::sin(v * 6) * 1.5, y * 1.2, 4);
            // remainder measures the shorter way round to the eye at u = 0.3, v = -0.25: u = 0.9
            // gives -0.4, not 0.6.
            const double eye = 1.0 - smoothstep(0.0, 0.09, std::hypot(std::remainder(u - 0.3, 1.0) * 2.2, v + 0.25));
            if (look.neutral) {
                return grey(0.62 + swirl * 0.3 + eye * 0.1);
            }
            return Colour::hex(0x3b5fb8).mix(Colour::hex(0x9ad0ff), swirl).mix(Colour::hex(0xe8f4ff), eye);
        }
    }
    return grey(0.5);
}

void Sphere::paint(const Pen& pen, double cx, double cy, double radius, const SphereLook& look, double turn) {
    cairo_t* cr = pen.cr();
    double deviceX = radius * 2, deviceY = 0;
    // Converts the diameter with the current scale and rotation, so the image matches the output's
    // resolution: radius 50 under a scale of 2 gives 200 pixels.
    cairo_user_to_device_distance(cr, &deviceX, &deviceY);
    const int size = std::max(2, static_cast<int>(std::ceil(std::hypot(deviceX, deviceY))));
    Image image(size, size);
    const double r = size / 2.0;
    // Direction to the light, of length almost exactly 1; y grows downwards, so negative y is up.
    const double lx = -0.45, ly = -0.5, lz = 0.74;
    uint32_t* pixels = image.pixels();
    const int rowWords = image.rowWords();
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double dx = (px + 0.5 - r) / r;
            const double dy = (py + 0.5 - r) / r;
            const double d = std::hypot(dx, dy);
            // (1 - d) * r is the distance to the edge in pixels, so the edge fades over one pixel,
            // with 0.5 exactly on it.
            const double coverage = clamp01((1.0 - d) * r + 0.5);
            if (coverage <= 0) {
                continue;
            }
            // Edge pixels may lie slightly outside the disc; limiting d to 1 gives them depth 0
            // instead of the root of a negative number.
            const double dz = std::sqrt(std::max(0.0, 1 - std::min(d, 1.0) * std::min(d, 1.0)));
            // The visible half spans a quarter turn either side of turn; the floor below brings
            // negative or large values back into 0..1.
            const double lon = std::atan2(dx, dz) / (2 * M_PI) + turn;
            const double u = lon - std::floor(lon);
            const double v = -std::asin(std::clamp(dy, -1.0, 1.0)) / (M_PI / 2);
            const Colour raw = surface(look, u, v);
            const Colour base{raw.r * look.tint.r, raw.g * look.tint.g, raw.b * look.tint.b, 1};
            const double diffuse = std::max(0.0, dx * lx + dy * ly + dz * lz);
            // The unlit side keeps 0.18 of its colour. Full light reaches 1.13, which channel
            // clamps.
            const double light = (0.18 + 0.95 * std::pow(diffuse, 0.8)) * look.light;
            // Zero at the centre, where dz is 1, rising steeply to the atmosphere's alpha at the
            // edge.
            const double limb = std::pow(1.0 - dz, 2.5) * look.atmosphere.a;
            Colour c = base.scaled(light).mix(look.atmosphere, std::min(1.0, limb));
            const double a = coverage;
            // Colours are multiplied by coverage because cairo expects premultiplied alpha;
            // without it the edge would show a bright fringe.
            const auto channel = [&](double value) { return static_cast<uint32_t>(clamp01(value) * a * 255.0 + 0.5); };
            pixels[py * rowWords + px] = (static_cast<uint32_t>(a * 255.0 + 0.5) << 24) | (channel(c.r) << 16) |
                                         (channel(c.g) << 8) | channel(c.b);
        }
    }
    // Tells cairo that the pixels were written directly, which must happen before the surface is
    // used as a source.
    image.markDirty();
    cairo_save(cr);
    // Translate before scaling, so that the offset is in the caller's units; the scale then
    // shrinks size pixels back to the diameter.
    cairo_translate(cr, cx - radius, cy - radius);
    cairo_scale(cr, radius * 2 / size, radius * 2 / size);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace toolkit

#include "tools/common/Sphere.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A sphere's surface wraps from longitude 1 back to 0 down the middle of every unturned sphere and
// once per revolution of a turning one; the two sides must meet there.
TEST(SphereTest, SurfaceMeetsItselfWhereItsLongitudeWraps) {
    const toolkit::SurfaceKind kinds[] = {toolkit::SurfaceKind::Terran,   toolkit::SurfaceKind::Banded,
                                          toolkit::SurfaceKind::Cratered, toolkit::SurfaceKind::Icy,
                                          toolkit::SurfaceKind::Lava,     toolkit::SurfaceKind::Desert,
                                          toolkit::SurfaceKind::Storm,    toolkit::SurfaceKind::Moon};
    for (const toolkit::SurfaceKind kind : kinds) {
        for (const bool neutral : {false, true}) {
            for (const uint64_t seed : {1u, 100u, 0x91A7E7u}) {
                const toolkit::SphereLook look{kind, seed, neutral};
                for (double v = -0.95; v < 1; v += 0.05) {
                    const toolkit::Colour east = toolkit::Sphere::surface(look, 0, v);
                    const toolkit::Colour west = toolkit::Sphere::surface(look, 1 - 1e-9, v);
                    const double step =
                        std::fabs(east.r - west.r) + std::fabs(east.g - west.g) + std::fabs(east.b - west.b);
                    EXPECT_LT(step, 1e-4) << "kind " << static_cast<int>(kind) << " neutral " << neutral << " seed "
                                          << seed << " latitude " << v;
                }
            }
        }
    }
}

}  // namespace

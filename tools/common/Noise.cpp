/*
 * Fills a square grid with seeded random values and blends between them. Both lookups reach the
 * grid through lattice(), which does the wrapping.
 */
#include "tools/common/Noise.h"

#include <cmath>

#include "tools/common/Rng.h"

namespace toolkit {

Noise::Noise(uint64_t seed, int period) : m_period(period > 0 ? period : 1) {
    Rng rng(seed);
    m_values.resize(static_cast<size_t>(m_period) * m_period);
    for (double& v : m_values) {
        v = rng.uniform();
    }
}

double Noise::lattice(int x, int y) const {
    // The second modulo handles negatives: with period 4, -1 gives -1, then 3.
    const int px = ((x % m_period) + m_period) % m_period;
    const int py = ((y % m_period) + m_period) % m_period;
    return m_values[static_cast<size_t>(py) * m_period + px];
}

double Noise::at(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // Eases the blend so its slope is zero at grid points; t = 0.25 becomes 0.15625.
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * at(x, y);
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    // Dividing by the weights used keeps the range: three octaves total 0.875. Zero octaves give
    // 0.
    return total > 0.0 ? sum / total : 0.0;
}

}  // namespace toolkit

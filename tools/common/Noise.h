#pragma once

#include <cstdint>
#include <vector>

namespace toolkit {

// Smooth value noise on a grid that wraps around in both directions, so a texture made from it
// can scroll (a turning planet's surface) without a seam.
class Noise {
public:
    Noise(uint64_t seed, int period);

    // Noise in [0, 1) at (x, y), in grid cells; wraps every period cells.
    double at(double x, double y) const;
    // Sum of octaves, each of twice the frequency and half the weight; result in [0, 1).
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;

    int m_period;
    std::vector<double> m_values;
};

}  // namespace toolkit

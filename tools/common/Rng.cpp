/*
 * Steps a 64-bit state and scrambles it; doubles and bounded integers derive from that.
 */
#include "tools/common/Rng.h"

namespace toolkit {

uint64_t Rng::next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps 53 bits, a double's exact precision, so 1.0 never comes out.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int Rng::below(int count) { return count <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(count)); }

}  // namespace toolkit

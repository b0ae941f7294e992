#pragma once

#include <cstdint>

namespace toolkit {

// A small seeded generator (SplitMix64): the same seed gives the same art on every machine,
// which the standard library's distributions do not promise.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}

    uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform integer in [0, count).
    int below(int count);

private:
    uint64_t m_state;
};

}  // namespace toolkit

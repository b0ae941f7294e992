#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kzlib/core/kzRandom.h"

// The generator's random draws, built only on the Mersenne Twister's numbers, so a seed gives
// the same levels with every standard library.
class LevelRandom {
public:
    explicit LevelRandom(std::uint32_t seed) : m_random(seed) {}

    // Uniform in [0, count); 0 when count is not positive.
    int Below(int count);
    // Uniform in [low, high].
    double Between(double low, double high);
    bool Chance(double probability) { return Between(0.0, 1.0) < probability; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }

private:
    kzRandom m_random;
};

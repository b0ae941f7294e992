/*
 * Scales raw draws: a remainder gives an index, division by 2^32 a fraction. Below(0) uses no
 * draw.
 */
#include "tools/levelgen/LevelRandom.h"

int LevelRandom::Below(int count) {
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(m_random.ExtractNumber() % static_cast<std::uint32_t>(count));
}

double LevelRandom::Between(double low, double high) {
    return low + (high - low) * (m_random.ExtractNumber() / 4294967296.0);
}

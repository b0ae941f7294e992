#pragma once

#include <array>
#include <cstdint>
#include <string>

// A 32-bit Mersenne Twister (MT19937): the sequence is the standard one for the seed.
class kzRandom {
public:
    // Seeded from the clock at start; for everything that should differ from run to run.
    static kzRandom* Global;

    explicit kzRandom(unsigned seed);
    // Seeded with the low 32 bits of the text's 64-bit hash: equal texts, equal sequences.
    explicit kzRandom(const std::string& text);

    void Seed(unsigned seed);
    uint32_t ExtractNumber();
    // (next number AND 0xFFFF) / 65535: the uniform draw in [0, 1] of the game's animations.
    float ExtractUnit() { return static_cast<float>(ExtractNumber() & 0xFFFF) / 65535.0f; }
    void Twist();

private:
    static constexpr int N = 624;
    static constexpr int M = 397;

    int m_index = N;
    std::array<uint32_t, N> m_state{};
};

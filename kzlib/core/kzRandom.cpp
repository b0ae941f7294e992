/*
 * Generates a repeatable number sequence from an array of state words. Seed fills the array, Twist
 * renews all of it in place, and ExtractNumber hands out one scrambled word at a time, twisting
 * when the array is used up.
 */
#include "kzlib/core/kzRandom.h"

#include <ctime>

#include "kzlib/core/kzStringHash.h"

// Built during static initialisation, so a static initialiser in another source file must not
// count on it being set.
kzRandom* kzRandom::Global = new kzRandom(static_cast<unsigned>(std::time(nullptr)));

kzRandom::kzRandom(unsigned seed) { Seed(seed); }

kzRandom::kzRandom(const std::string& text) : kzRandom(static_cast<unsigned>(kzStringHash::Hash64(text))) {}

void kzRandom::Seed(unsigned seed) {
    m_state[0] = seed;
    for (int i = 1; i < N; ++i) {
        const uint32_t previous = m_state[i - 1];
        m_state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    // Marks the array as used up, so the first draw twists before it reads.
    m_index = N;
}

uint32_t kzRandom::ExtractNumber() {
    if (m_index >= N) {
        Twist();
    }
    uint32_t y = m_state[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

void kzRandom::Twist() {
    constexpr uint32_t UPPER = 0x80000000u;
    constexpr uint32_t LOWER = 0x7fffffffu;
    constexpr uint32_t MATRIX = 0x9908b0dfu;
    // The order matters: later words are computed from words already renewed in this pass.
    for (int i = 0; i < N; ++i) {
        const uint32_t y = (m_state[i] & UPPER) | (m_state[(i + 1) % N] & LOWER);
        m_state[i] = m_state[(i + M) % N] ^ (y >> 1) ^ ((y & 1u) ? MATRIX : 0u);
    }
    m_index = 0;
}

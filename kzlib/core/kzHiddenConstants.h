#pragma once

#include <cstdint>

// Values that stored files depend on. Every reader and writer (the game, the tools, the
// tests' fixtures) takes them from here; changing one makes existing packed files, saves and
// scrambled counters unreadable.
namespace kzHiddenConstants {

// Packed files: byte i is xor-ed with the low byte of (i + PACKED_SCRAMBLE_OFFSET).
constexpr uint8_t PACKED_SCRAMBLE_OFFSET = 0xA7;

// Save images: the four tail bytes are the CRC-32 of the JSON text xor-ed with this word,
// least significant byte first.
constexpr uint32_t SAVE_TAIL_SEED = 0x6B2F91C4u;

// kzEncryptedInt keeps value ^ ENCRYPTED_INT_MIX as decimal text. Kept small on purpose: a
// damaged member reads as this value (text without digits parses as 0), so it must be a sane
// count.
constexpr int32_t ENCRYPTED_INT_MIX = 0x35;

// The 64-bit text hash that seeds kzRandom from a text is kzStringHash::Hash64 (CityHash64 in
// the form the phone's C++ library hashes strings with); its test vectors pin it.

}  // namespace kzHiddenConstants

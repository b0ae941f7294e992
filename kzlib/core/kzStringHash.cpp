/*
 * Hashes a byte string to 64 bits, with a separate routine for each length class: up to 16, 32 and
 * 64 bytes, and a chunk loop beyond that. The short routines read from both ends and let the reads
 * overlap, so every byte counts and none past the end is touched. Constants, shifts and the order
 * of the steps are all part of the result: changing one changes the hash, and with it every random
 * sequence seeded from a text.
 */
#include "kzlib/core/kzStringHash.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint64_t K0 = 0xc3a5c85c97cb3127ULL;
constexpr uint64_t K1 = 0xb492b66fbe98f273ULL;
constexpr uint64_t K2 = 0x9ae16a3b2f90404fULL;
constexpr uint64_t K3 = 0xc949d7c7509e6557ULL;
constexpr uint64_t KMUL = 0x9ddfea08eb382d69ULL;

// Copying allows a read at any alignment. The bytes are taken in the machine's own order, so equal
// hashes on two platforms need the same byte order.
uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint32_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A zero shift is set apart because shifting a 64-bit value by 64 is undefined.
uint64_t rotate(uint64_t v, int shift) { return shift == 0 ? v : ((v >> shift) | (v << (64 - shift))); }

// The shift must lie between 1 and 63; the one caller passes a length from 9 to 16.
uint64_t rotateAtLeast1(uint64_t v, int shift) { return (v >> shift) | (v << (64 - shift)); }

uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }

// Not symmetric: v enters the second round again, so swapping the arguments gives another hash.
uint64_t hashLen16(uint64_t u, uint64_t v) {
    uint64_t a = (u ^ v) * KMUL;
    a ^= a >> 47;
    uint64_t b = (v ^ a) * KMUL;
    b ^= b >> 47;
    return b * KMUL;
}

uint64_t hashLen0to16(const char* s, size_t len) {
    // Two 8-byte reads cover the text: at length 10 they take bytes 0 to 7 and 2 to 9.
    if (len > 8) {
        const uint64_t a = load64(s);
        const uint64_t b = load64(s + len - 8);
        return hashLen16(a, rotateAtLeast1(b + len, static_cast<int>(len))) ^ b;
    }
    if (len >= 4) {
        const uint32_t a = load32(s);
        const uint32_t b = load32(s + len - 4);
        // The shift is done in 32 bits, so the top three bits of a are lost before widening; a
        // 64-bit shift would give other hashes.
        return hashLen16(len + static_cast<uint32_t>(a << 3), b);
    }
    if (len > 0) {
        const uint8_t a = static_cast<uint8_t>(s[0]);
        // Length 1 reads the same byte three times, length 2 reads bytes 0, 1 and 1, and length 3
        // reads 0, 1 and 2.
        const uint8_t b = static_cast<uint8_t>(s[len >> 1]);
        const uint8_t c = static_cast<uint8_t>(s[len - 1]);
        const uint32_t y = static_cast<uint32_t>(a) + (static_cast<uint32_t>(b) << 8);
        const uint32_t z = static_cast<uint32_t>(len) + (static_cast<uint32_t>(c) << 2);
        return shiftMix(y * K2 ^ z * K3) * K2;
    }
    // Empty text gives a constant and its pointer is not read.
    return K2;
}

uint64_t hashLen17to32(const char* s, size_t len) {
    const uint64_t a = load64(s) * K1;
    const uint64_t b = load64(s + 8);
    const uint64_t c = load64(s + len - 8) * K2;
    const uint64_t d = load64(s + len - 16) * K0;
    return hashLen16(rotate(a - b, 43) + rotate(c, 30) + d, a + rotate(b ^ K3, 20) - c + len);
}

std::pair<uint64_t, uint64_t> weakHashLen32WithSeeds(uint64_t w, uint64_t x, uint64_t y, uint64_t z, uint64_t a,
                                                     uint64_t b) {
    a += w;
    b = rotate(b + a + z, 21);
    // Keeps a as it stands with only w added, for the second half of the result.
    const uint64_t c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return {a + z, b + c};
}

std::pair<uint64_t, uint64_t> weakHashLen32WithSeeds(const char* s, uint64_t a, uint64_t b) {
    return weakHashLen32WithSeeds(load64(s), load64(s + 8), load64(s + 16), load64(s + 24), a, b);
}

// Mixes the first 32 bytes into vf and vs and the last 32 into wf and ws; below 64 bytes the two
// halves overlap.
uint64_t hashLen33to64(const char* s, size_t len) {
    uint64_t z = load64(s + 24);
    uint64_t a = load64(s) + (len + load64(s + len - 16)) * K0;
    uint64_t b = rotate(a + z, 52);
    uint64_t c = rotate(a, 37);
    a += load64(s + 8);
    c += rotate(a, 7);
    a += load64(s + 16);
    const uint64_t vf = a + z;
    const uint64_t vs = b + rotate(a, 31) + c;
    a = load64(s + 16) + load64(s + len - 32);
    z += load64(s + len - 8);
    b = rotate(a + z, 52);
    c = rotate(a, 37);
    a += load64(s + len - 24);
    c += rotate(a, 7);
    a += load64(s + len - 16);
    const uint64_t wf = a + z;
    const uint64_t ws = b + rotate(a, 31) + c;
    const uint64_t r = shiftMix((vf + ws) * K2 + (wf + vs) * K0);
    return shiftMix(r * K0 + vs) * K2;
}

}  // namespace

uint64_t kzStringHash::Hash64(std::string_view text) {
    const char* s = text.data();
    size_t len = text.size();
    if (len <= 16) {
        return hashLen0to16(s, len);
    }
    if (len <= 32) {
        return hashLen17to32(s, len);
    }
    if (len <= 64) {
        return hashLen33to64(s, len);
    }
    // Longer texts: the end first, then 64-byte chunks from the start with 56 bytes of state.
    uint64_t x = load64(s + len - 40);
    uint64_t y = load64(s + len - 16) + load64(s + len - 56);
    uint64_t z = hashLen16(load64(s + len - 48) + len, load64(s + len - 24));
    std::pair<uint64_t, uint64_t> v = weakHashLen32WithSeeds(s + len - 64, len, z);
    std::pair<uint64_t, uint64_t> w = weakHashLen32WithSeeds(s + len - 32, y + K1, x);
    x = x * K1 + load64(s);
    // Rounds down to whole chunks, with an exact multiple losing one: 65 and 128 both give 64, 129
    // gives 128. The bytes left over are covered by the last 64, already mixed in above. The
    // length is over 64 here, so the loop has at least one chunk.
    len = (len - 1) & ~static_cast<size_t>(63);
    do {
        x = rotate(x + y + v.first + load64(s + 8), 37) * K1;
        y = rotate(y + v.second + load64(s + 48), 42) * K1;
        x ^= w.second;
        y += v.first + load64(s + 40);
        z = rotate(z + w.first, 33) * K1;
        // v is replaced before w because it needs the old w.first; x and y above likewise used the
        // old pairs.
        v = weakHashLen32WithSeeds(s, v.second * K1, x + w.first);
        w = weakHashLen32WithSeeds(s + 32, z + w.second, y + load64(s + 16));
        std::swap(z, x);
        s += 64;
        len -= 64;
    } while (len != 0);
    return hashLen16(hashLen16(v.first, w.first) + shiftMix(y) * K1 + z, hashLen16(v.second, w.second) + x);
}

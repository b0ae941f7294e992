/*
 * Ties the generator to the standard 32-bit Mersenne Twister, and its text seeds to a fixed 64-bit
 * string hash, so that a stored seed keeps its sequence. The comparisons draw from two generators
 * in step, so both sides must take the same number of draws.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kzlib/core/kzRandom.h"
#include "kzlib/core/kzStringHash.h"

namespace {

TEST(kzRandom, MatchesTheStandardSequenceAcrossRegenerations) {
    // The list holds the standard default seed, 5489, and both ends of the 32-bit range.
    for (unsigned seed : {5489u, 0u, 1u, 0xFFFFFFFFu, 20240229u}) {
        kzRandom mine(seed);
        std::mt19937 reference(seed);
        // The twister's state is 624 words, so draws 624 and 1248 each start a new block.
        for (int i = 0; i < 1300; ++i) {  // crosses the second and third regeneration
            ASSERT_EQ(mine.ExtractNumber(), reference()) << "seed " << seed << " draw " << i;
        }
    }
    // The first output of the default seed as a literal, which does not depend on the library's
    // own generator.
    EXPECT_EQ(kzRandom(5489u).ExtractNumber(), 3499211612u);
}

TEST(kzRandom, SeedRestartsTheSequence) {
    kzRandom random(7u);
    const uint32_t first = random.ExtractNumber();
    // A second draw moves the state on, so Seed has to rewind it and not merely leave it alone.
    random.ExtractNumber();
    random.Seed(7u);
    EXPECT_EQ(random.ExtractNumber(), first);
}

TEST(kzRandom, TextSeedsUseTheLowBitsOfTheTextHash) {
    kzRandom fromText(std::string("classic pack A!"));
    // The cast drops the upper half of the 64-bit hash, which is the reduction the text
    // constructor must match.
    kzRandom fromNumber(static_cast<unsigned>(kzStringHash::Hash64("classic pack A!")));
    kzRandom same(std::string("classic pack A!"));
    kzRandom other(std::string("classic pack B!"));
    // Two different seeds can agree on a single draw, so one difference within ten draws is
    // enough.
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        const uint32_t value = fromText.ExtractNumber();
        EXPECT_EQ(value, fromNumber.ExtractNumber());
        EXPECT_EQ(value, same.ExtractNumber());
        // Once a difference is found, the || stops drawing from other; its position no longer
        // matters from then on.
        differs = differs || value != other.ExtractNumber();
    }
    EXPECT_TRUE(differs);
}

TEST(kzRandom, GlobalExists) {
    ASSERT_NE(kzRandom::Global, nullptr);
    kzRandom::Global->ExtractNumber();
}

// The phone build's std::hash<std::string>; these vectors tie every platform to it, one per
// code path (lengths 0, 1-3, 4-8, 9-16, 17-32, 33-64 and the 64-byte chunk loop).
TEST(kzStringHash, PinnedVectors) {
    const std::pair<std::string, uint64_t> vectors[] = {
        {"", 0x9ae16a3b2f90404fULL},
        {"a", 0x2420662cd003acfaULL},
        {"abc", 0x3a912f483a4ece31ULL},
        {"abcd", 0x7c9d3ea77898749fULL},
        {"12345678", 0x89de818449f11761ULL},
        {"123456789", 0xabf315f952d60ef5ULL},
        {"0123456789abcdef", 0x099d21e99dac3317ULL},
        {"0123456789abcdefg", 0x0affc467e579303aULL},
        {"0123456789abcdef0123456789abcdef", 0x186c0e3ffd9476f6ULL},
        {"0123456789abcdef0123456789abcdefX", 0x67ed8cf5fdcc12feULL},
        {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", 0x46a5e385b634344cULL},
        {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdefZ", 0x06f3c9140498d0f7ULL},
        {"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore "
         "et dolore magna aliqua. Ut enim ad minim veniam",
         0x73f86b943746db5fULL},
    };
    for (const auto& [text, hash] : vectors) {
        EXPECT_EQ(kzStringHash::Hash64(text), hash) << text.size() << " bytes";
    }
}

}  // namespace

namespace {

TEST(kzRandomUnit, TheUnitDrawTakesTheLowSixteenBits) {
    kzRandom a(7);
    kzRandom b(7);
    for (int i = 0; i < 100; ++i) {
        const float unit = a.ExtractUnit();
        // The twin b shows the raw number behind each unit, and that one unit costs one draw.
        // Dividing by 65535 makes 0xFFFF give exactly 1, so the upper end is included.
        EXPECT_FLOAT_EQ(unit, static_cast<float>(b.ExtractNumber() & 0xFFFF) / 65535.0f);
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
}

}  // namespace

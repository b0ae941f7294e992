/*
 * Packs text with a test helper and checks that inflateStream restores it, or refuses it with a
 * telling log line. The cap passed along is the largest output accepted, and the refusals cover
 * both that cap and bad input.
 */
#include "engine/platform/Inflate.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Deflate.h"
#include "tests/support/LogCapture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string asText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// 200041 characters in all; the distinct tail shows that output is right to its very end.
const std::string kText = std::string(200000, 'a') + "tail of a long and very compressible text";

TEST(InflateTest, DecodesZlibAndGzipStreamsUpToTheCap) {
    // In zlib's convention 15 selects a zlib header, and adding 16, giving 31, selects a gzip one.
    for (const int windowBits : {15, 31}) {
        const Bytes packed = testsupport::deflateText(kText, windowBits);
        const auto exact = engine::inflateStream(packed, kText.size());
        ASSERT_TRUE(exact) << windowBits;
        EXPECT_EQ(asText(*exact), kText);

        Bytes withTrailer = packed;
        // A byte after the end of the stream is ignored and does not count towards the cap.
        withTrailer.push_back(0x42);
        EXPECT_TRUE(engine::inflateStream(withTrailer, kText.size())) << windowBits;
    }
}

TEST(InflateTest, AnEmptyStreamGivesNoBytes) {
    const auto out = engine::inflateStream(testsupport::deflateText("", 15), 16);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->empty());
}

TEST(InflateTest, RefusesBadInputAndOutputPastTheCap) {
    const Bytes packed = testsupport::deflateText(kText, 15);
    const Bytes truncated(packed.begin(), packed.begin() + packed.size() / 2);
    Bytes damaged = packed;
    // Flips bytes in the middle, which leaves the header intact, so the fault is met while
    // decoding the body.
    damaged[packed.size() / 2] ^= 0xff;
    damaged[packed.size() / 2 + 1] ^= 0xff;
    struct Case {
        const char* what;
        Bytes input;
        std::size_t cap;
        const char* logged;
    };
    // A cap equal to the text's length was accepted above, and one byte less is refused. Empty
    // input counts as truncated, not damaged. The damaged body gets twice the room it needs.
    const Case cases[] = {
        {"one byte over the cap", packed, kText.size() - 1, "limit"},
        {"zero cap", packed, 0, "limit"},
        {"truncated", truncated, kText.size(), "truncated"},
        {"empty", {}, 100, "truncated"},
        {"no header", Bytes{'h', 'e', 'l', 'l', 'o'}, 100, "damaged"},
        {"damaged body", damaged, kText.size() * 2, "Inflate"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::inflateStream(c.input, c.cap)) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
}

}  // namespace

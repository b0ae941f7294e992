// The generated sounds: the six files the game preloads, decodable, of the right kind and length.
#include <gtest/gtest.h>

#include "tests/assets/SheetIndex.h"
#include "tests/support/OggDecoder.h"

namespace {

// The bounds are in seconds, and both ends are accepted.
struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};
const SoundCase SOUNDS[] = {
    {"btn_advance", 0.05, 1.0}, {"btn_back", 0.05, 1.0}, {"place_item", 0.05, 1.0},
    {"eol", 0.5, 4.0},          {"open_popup", 0.1, 1.5}, {"music", 20.0, 120.0},
};

TEST(SoundAssetsTest, EverySoundDecodesWithASuitableLength) {
    for (const SoundCase& s : SOUNDS) {
        const std::string path = std::string(KZ_ASSET_ROOT) + "/sounds/" + s.name + ".ogg";
        const auto bytes = testsupport::readWholeFile(path);
        // A file that cannot be read or decoded ends the whole test, while a bad length or level
        // lets the next sounds be checked.
        ASSERT_TRUE(bytes) << path;
        const testsupport::DecodedSound sound = testsupport::decodeOggVorbis(*bytes);
        ASSERT_TRUE(sound.ok) << path;
        // The cast keeps the fraction: 22050 frames at a rate of 44100 give 0.5.
        const double seconds = static_cast<double>(sound.frames()) / sound.rate;
        EXPECT_GE(seconds, s.minSeconds) << s.name;
        EXPECT_LE(seconds, s.maxSeconds) << s.name;
        float peak = 0;
        // The absolute value counts negative swings too, so a silent or very faint sound fails
        // below.
        for (float v : sound.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f) << s.name;
    }
}

}  // namespace

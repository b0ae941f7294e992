/*
 * Encodes half a second of synthetic tone, once mono and once stereo, decodes the bytes again and
 * compares the result with the input, sample by sample.
 */
#include "tools/soundgen/OggVorbisWriter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/OggDecoder.h"

namespace {

soundgen::Sound sine(int channels, double seconds) {
    soundgen::Sound s(22050, channels, seconds);
    for (size_t f = 0; f < s.frames(); ++f) {
        for (int c = 0; c < channels; ++c) {
            // Channel c carries 440 * (c + 1) Hz, so stereo has 440 Hz beside 880 Hz and swapped
            // or merged channels would show up as a large error.
            s.samples[f * channels + c] = static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * (c + 1) * f / 22050.0));
        }
    }
    return s;
}

TEST(OggVorbisWriterTest, DecodesBackToTheSameSoundAndTheSameBytesEachTime) {
    for (int channels : {1, 2}) {
        const soundgen::Sound original = sine(channels, 0.5);
        const auto bytes = soundgen::OggVorbisWriter::encode(original, 0.4);
        ASSERT_TRUE(bytes);
        // Holds only if the encoder puts nothing into the stream that changes between runs.
        EXPECT_EQ(soundgen::OggVorbisWriter::encode(original, 0.4), bytes);
        const testsupport::DecodedSound decoded = testsupport::decodeOggVorbis(*bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.channels, channels);
        EXPECT_EQ(decoded.rate, 22050);
        // Must stop the test when it fails, because the loop below reads both sample arrays with
        // one index.
        ASSERT_EQ(decoded.frames(), original.frames());
        double error = 0, energy = 0;
        for (size_t i = 0; i < decoded.samples.size(); ++i) {
            error += std::pow(decoded.samples[i] - original.samples[i], 2);
            energy += std::pow(original.samples[i], 2);
        }
        // The codec is lossy, so the error is measured against the signal's energy: at most one
        // hundredth, or 20 dB below it.
        EXPECT_LT(error / energy, 0.01) << channels << " channels";
    }
}

}  // namespace

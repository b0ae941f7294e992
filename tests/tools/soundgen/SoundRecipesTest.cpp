/*
 * Checks the generated sounds by their samples, without reference recordings. One test walks the
 * recipe names and bounds loudness and length; the other treats the music as a ring and compares
 * the seam between its last and first frame with the steps and the loudness found elsewhere in it.
 */
#include "tools/soundgen/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using soundgen::SoundRecipes;

TEST(SoundRecipesTest, EveryGameSoundIsMadeWithinLimits) {
    for (const std::string& name : SoundRecipes::names()) {
        const auto sound = SoundRecipes::make(name);
        ASSERT_TRUE(sound) << name;
        float peak = 0;
        for (float s : sound->samples) {
            // A NaN has to be caught here, since std::max would let it pass without changing the
            // peak.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.3f) << name;
        // With full scale at 1.0, the upper bound leaves headroom; the lower one catches a recipe
        // that is nearly silent.
        EXPECT_LE(peak, 0.9f) << name;
        if (name == "music") {
            EXPECT_EQ(sound->channels, 2);
            EXPECT_GT(sound->seconds(), 20.0);
        } else {
            EXPECT_LT(sound->seconds(), 4.0) << name;
        }
    }
    EXPECT_FALSE(SoundRecipes::make("applause"));
}

// The music repeats: its end must lead into its beginning like any two moments of it, or every
// repeat clicks or drops to silence.
TEST(SoundRecipesTest, TheMusicLoopsWithoutAJump) {
    const auto music = SoundRecipes::make("music");
    ASSERT_TRUE(music);
    const size_t frames = music->frames();
    const int channels = music->channels;
    // Samples are interleaved: frame f of channel c sits at f * channels + c.
    auto at = [&](size_t f, int c) { return static_cast<double>(music->samples[(f % frames) * channels + c]); };
    std::vector<double> steps;
    for (size_t f = 1; f < frames; ++f) {
        steps.push_back(std::fabs(at(f, 0) - at(f - 1, 0)));
    }
    std::sort(steps.begin(), steps.end());
    // The 99.9th percentile, not the maximum, so that a few sharp attacks don't loosen the limit:
    // of 10,000 sorted steps it takes index 9990 and ignores the nine above it.
    const double usualStep = steps[steps.size() * 999 / 1000];
    auto rms = [&](size_t first, size_t count) {
        double sum = 0;
        for (size_t f = first; f < first + count; ++f) {
            for (int c = 0; c < channels; ++c) sum += at(f, c) * at(f, c);
        }
        return std::sqrt(sum / (count * channels));
    };
    // A twentieth of a second, long enough to average over the waves of most tones instead of
    // catching one at a zero crossing.
    const size_t window = static_cast<size_t>(music->rate / 20);
    const double head = rms(0, window), tail = rms(frames - window, window);
    for (int c = 0; c < channels; ++c) {
        EXPECT_LE(std::fabs(at(0, c) - at(frames - 1, c)), usualStep) << "channel " << c;
    }
    // Head and tail may differ by less than a factor of two in either direction; a fade-out at the
    // end would fail here.
    EXPECT_GT(head, tail * 0.5);
    EXPECT_LT(head, tail * 2.0);
}

}  // namespace

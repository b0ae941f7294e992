/*
 * Holds the basic operations on a sample buffer that is sized once, at construction, and then
 * mixed into, faded and scaled in place.
 */
#include "tools/soundgen/Sound.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Sound::Sound(int sampleRate, int channelCount, double seconds)
    : rate(sampleRate), channels(channelCount), samples(static_cast<size_t>(std::ceil(seconds * sampleRate)) * channelCount, 0.0f) {}

// The centre gives 1 on both sides, the same as a default Pan; -1 gives about 1.414 on the left
// and 0 on the right.
Pan Pan::at(double position) {
    const double angle = (std::clamp(position, -1.0, 1.0) + 1) * M_PI / 4;
    return {std::cos(angle) * M_SQRT2, std::sin(angle) * M_SQRT2};
}

// Frames past the end are dropped, so a caller may let a note ring beyond the sound.
void Sound::add(size_t frame, double value, const Pan& pan) {
    if (frame >= frames()) {
        return;
    }
    if (channels == 1) {
        samples[frame] += static_cast<float>(value);
        return;
    }
    samples[frame * 2] += static_cast<float>(value * pan.left);
    samples[frame * 2 + 1] += static_cast<float>(value * pan.right);
}

void Sound::normalise(double peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silence stays as it is, which also avoids dividing by zero.
    if (loudest <= 0) {
        return;
    }
    const float gain = static_cast<float>(peak / loudest);
    for (float& s : samples) {
        s *= gain;
    }
}

void Sound::fade(double in, double out) {
    const size_t n = frames();
    const size_t inFrames = static_cast<size_t>(in * rate), outFrames = static_cast<size_t>(out * rate);
    for (size_t f = 0; f < n; ++f) {
        double g = 1;
        if (f < inFrames) g = static_cast<double>(f) / inFrames;
        // With 10 frames and a fade-out of 4, frame 7 gets 3/4 and frame 9 gets 1/4. Where the
        // fades overlap, the smaller gain wins.
        if (f + outFrames > n) g = std::min(g, static_cast<double>(n - f) / outFrames);
        for (int c = 0; c < channels; ++c) {
            samples[f * channels + c] *= static_cast<float>(g);
        }
    }
}

}  // namespace soundgen

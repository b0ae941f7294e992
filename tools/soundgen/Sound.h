#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Equal-power gains of the two channels for a position from -1 (left) to 1 (right).
struct Pan {
    double left = 1;
    double right = 1;
    static Pan at(double position);
};

// A sound being made: interleaved float samples in [-1, 1].
struct Sound {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    Sound(int sampleRate, int channelCount, double seconds);

    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    // Adds value to a frame: a mono sound takes it as it is, a stereo one through the pan gains.
    void add(size_t frame, double value, const Pan& pan = {});
    // Scales the sound so that its loudest sample is at peak.
    void normalise(double peak);
    // Fades in over the first and out over the last seconds given.
    void fade(double in, double out);
};

}  // namespace soundgen

/*
 * Adds a reverberation to a sound in place, one channel at a time. Each input sample feeds four
 * damped feedback combs side by side, and their sum runs through two all-passes in turn. The
 * result is collected in a separate buffer, longer than the sound by the tail, and mixed in only
 * once the channel is finished.
 */
#include "tools/soundgen/Reverb.h"

#include <cmath>

namespace soundgen {

namespace {

// A ring buffer: read gives the value written length writes ago, so each step must read before it
// writes. The length must be at least 1.
class Delay {
public:
    explicit Delay(size_t length) : m_buffer(length, 0.0f) {}
    float read() const { return m_buffer[m_index]; }
    void write(float value) {
        m_buffer[m_index] = value;
        m_index = (m_index + 1) % m_buffer.size();
    }

private:
    std::vector<float> m_buffer;
    size_t m_index = 0;
};

}  // namespace

void Reverb::apply(Sound& sound, double wet, double decay, bool wrap) {
    const size_t frames = sound.frames();
    // Comb and all-pass lengths in milliseconds; each channel stretches them a little.
    const double combs[] = {29.7, 37.1, 41.1, 43.7};
    const double passes[] = {5.0, 1.7};
    // The tail lasts 1 to 4 seconds: a decay of 0.5 gives 2.5 seconds, or 110250 frames at 44100
    // Hz.
    const size_t tail = static_cast<size_t>(sound.rate * (1.0 + 3.0 * decay));
    for (int channel = 0; channel < sound.channels; ++channel) {
        // At 44100 Hz the first comb is 1309 frames long on channel 0 and 1358 on channel 1.
        const double stretch = 1.0 + 0.037 * channel;
        std::vector<Delay> combLines, passLines;
        for (double ms : combs) combLines.emplace_back(static_cast<size_t>(ms * stretch * sound.rate / 1000));
        for (double ms : passes) passLines.emplace_back(static_cast<size_t>(ms * stretch * sound.rate / 1000));
        // Between 0.7 and 0.98 for a decay of 0 to 1; staying below 1 is what makes the combs die
        // away.
        const float feedback = static_cast<float>(0.7 + 0.28 * decay);
        std::vector<float> out(frames + tail, 0.0f);
        std::vector<float> damps(combLines.size(), 0.0f);
        for (size_t f = 0; f < frames + tail; ++f) {
            const float in = f < frames ? sound.samples[f * sound.channels + channel] * 0.25f : 0.0f;
            float sum = 0;
            for (size_t c = 0; c < combLines.size(); ++c) {
                const float delayed = combLines[c].read();
                // A one-pole low-pass in the feedback path, so high frequencies fade sooner than
                // low ones.
                damps[c] = delayed * 0.6f + damps[c] * 0.4f;
                combLines[c].write(in + damps[c] * feedback);
                sum += delayed;
            }
            for (Delay& pass : passLines) {
                const float delayed = pass.read();
                const float v = sum + delayed * 0.5f;
                pass.write(v);
                sum = delayed - v * 0.5f;
            }
            out[f] = sum;
        }
        for (size_t f = 0; f < frames + tail; ++f) {
            // With wrap, a tail longer than the sound goes round more than once: with 100 frames,
            // frame 250 lands on 50. Without it the target is frames, which the check below drops.
            const size_t target = f < frames ? f : (wrap ? (f - frames) % frames : frames);
            if (target < frames) {
                sound.samples[target * sound.channels + channel] += static_cast<float>(out[f] * wet);
            }
        }
    }
}

}  // namespace soundgen

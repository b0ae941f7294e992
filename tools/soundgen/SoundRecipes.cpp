#include "tools/soundgen/SoundRecipes.h"

#include <cmath>
#include <functional>

#include "tools/common/Rng.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {

namespace {

constexpr int RATE = 44100;

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A short percussive envelope: a linear attack, then an exponential decay.
double pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A tone whose frequency glides from f0 to f1 over its length, with a few soft harmonics.
void tone(Sound& s, double start, double length, double f0, double f1, double amp, double attack, double decay,
          double pan = 0, double brightness = 0.3) {
    const size_t first = static_cast<size_t>(start * s.rate);
    const size_t count = static_cast<size_t>(length * s.rate);
    const Pan gains = Pan::at(pan);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += 2 * M_PI * f / s.rate;
        const double v = std::sin(phase) + brightness * 0.5 * std::sin(2 * phase) + brightness * 0.25 * std::sin(3 * phase);
        const double tailFade = std::min(1.0, (length - t) / 0.01);
        s.add(first + i, amp * v * pluck(t, attack, decay) * tailFade, gains);
    }
}

// A bell: frequency modulation whose index dies away faster than the tone, so it starts bright
// and rings soft.
void bell(Sound& s, double start, double freq, double length, double amp, double pan = 0) {
    const size_t first = static_cast<size_t>(start * s.rate);
    const size_t count = static_cast<size_t>(length * s.rate);
    const Pan gains = Pan::at(pan);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        const double index = 2.2 * std::exp(-t * 6);
        const double v = std::sin(2 * M_PI * freq * t + index * std::sin(2 * M_PI * freq * 3.5 * t));
        const double tailFade = std::min(1.0, (length - t) / 0.05);
        s.add(first + i, amp * v * pluck(t, 0.004, length * 0.3) * tailFade, gains);
    }
}

// Noise through a low-pass filter whose cut-off moves from c0 to c1 (Hz).
void noise(Sound& s, double start, double length, double amp, double c0, double c1, double attack, double decay,
           uint64_t seed, double pan = 0) {
    toolkit::Rng rng(seed);
    const size_t first = static_cast<size_t>(start * s.rate);
    const size_t count = static_cast<size_t>(length * s.rate);
    const Pan gains = Pan::at(pan);
    double low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        const double cutoff = c0 * std::pow(c1 / c0, t / length);
        const double k = 1 - std::exp(-2 * M_PI * cutoff / s.rate);
        low += k * (rng.range(-1, 1) - low);
        band += k * (low - band);
        const double tailFade = std::min(1.0, (length - t) / 0.01);
        s.add(first + i, amp * band * pluck(t, attack, decay) * tailFade, gains);
    }
}

// A short glide between two notes, answered by a third: upwards for going on, downwards for back.
Sound buttonChirp(int glideFrom, int glideTo, int answer) {
    Sound s(RATE, 1, 0.35);
    tone(s, 0.0, 0.09, midi(glideFrom), midi(glideTo), 0.5, 0.003, 0.03, 0, 0.2);
    tone(s, 0.045, 0.14, midi(answer), midi(answer), 0.45, 0.003, 0.045, 0, 0.2);
    Reverb::apply(s, 0.2, 0.2, false);
    s.normalise(0.8);
    return s;
}

Sound buttonAdvance() { return buttonChirp(84, 86, 91); }

Sound buttonBack() { return buttonChirp(86, 84, 79); }

Sound placeItem() {
    Sound s(RATE, 1, 0.3);
    tone(s, 0.0, 0.16, 520, 210, 0.8, 0.002, 0.05, 0, 0.15);
    noise(s, 0.0, 0.03, 0.5, 4000, 1500, 0.001, 0.008, 0x91);
    Reverb::apply(s, 0.12, 0.1, false);
    s.normalise(0.75);
    return s;
}

Sound openPopup() {
    Sound s(RATE, 1, 0.6);
    noise(s, 0.0, 0.28, 0.9, 600, 5000, 0.12, 0.08, 0x70);
    bell(s, 0.12, midi(88), 0.4, 0.3);
    Reverb::apply(s, 0.25, 0.3, false);
    s.normalise(0.7);
    return s;
}

// The end of a level: a soft boom with the novas, then a rising arpeggio ringing out.
Sound endOfLevel() {
    Sound s(RATE, 2, 3.2);
    tone(s, 0.0, 1.4, 95, 38, 0.9, 0.005, 0.35, 0, 0.1);
    noise(s, 0.0, 1.2, 1.6, 2500, 120, 0.004, 0.25, 0xE01, -0.2);
    noise(s, 0.0, 1.2, 1.6, 2300, 110, 0.004, 0.25, 0xE02, 0.2);
    const double notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        bell(s, 0.25 + i * 0.11, midi(notes[i]), 1.8, 0.32, -0.5 + 0.25 * i);
    }
    Reverb::apply(s, 0.4, 0.6, false);
    s.fade(0, 0.4);
    s.normalise(0.85);
    return s;
}

// The music: 8 bars of 4 beats at 64 beats a minute over four slow chords, a warm pad, a soft
// bass and a sparse bell melody; everything that rings past the end is folded onto the start.
Sound music() {
    const double beat = 60.0 / 64;
    const int bars = 8;
    const double length = bars * 4 * beat;
    Sound s(RATE, 2, length);
    const int chords[4][4] = {{57, 60, 64, 67}, {53, 57, 60, 64}, {48, 52, 55, 59}, {55, 59, 62, 66}};
    const size_t frames = s.frames();
    auto wrapAdd = [&](double time, double value, const Pan& pan) {
        const size_t f = static_cast<size_t>(time * s.rate) % frames;
        s.add(f, value, pan);
    };
    auto triangle = [](double cycles) { return 2 * std::fabs(2 * (cycles - std::floor(cycles)) - 1) - 1; };
    // Pads: detuned triangle pairs, swelling over each two-bar chord and overlapping the next.
    for (int c = 0; c < bars / 2; ++c) {
        const double start = c * 8 * beat;
        const double span = 8 * beat + 2.5;
        for (int n = 0; n < 4; ++n) {
            const double f = midi(chords[c % 4][n]);
            const Pan pan = Pan::at(-0.6 + 0.4 * n);
            const size_t count = static_cast<size_t>(span * s.rate);
            for (size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / s.rate;
                const double env = std::min(1.0, t / 2.0) * std::min(1.0, (span - t) / 2.5);
                const double a = triangle(f * t) + triangle(f * 1.003 * t + 0.2);
                wrapAdd(start + t, 0.08 * env * a, pan);
            }
        }
        // Bass: the chord's root an octave down, once per bar.
        for (int b = 0; b < 2; ++b) {
            const double f = midi(chords[c % 4][0] - 12);
            const double bstart = start + b * 4 * beat;
            const size_t count = static_cast<size_t>(4 * beat * s.rate);
            for (size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / s.rate;
                wrapAdd(bstart + t, 0.16 * std::sin(2 * M_PI * f * t) * pluck(t, 0.05, 1.4), Pan{});
            }
        }
    }
    // Melody: a pentatonic line, a note on some beats, chosen by a fixed seed.
    toolkit::Rng rng(0x5EED);
    const int scale[] = {69, 72, 74, 76, 79, 81, 84};
    int step = 3;
    for (int b = 0; b < bars * 4; ++b) {
        if (rng.below(3) == 0 && b % 4 != 3) continue;
        step = std::clamp(step + rng.below(5) - 2, 0, 6);
        const double start = b * beat + (rng.below(4) == 0 ? beat / 2 : 0);
        const double f = midi(scale[step]);
        const size_t count = static_cast<size_t>(2.5 * s.rate);
        const Pan pan = Pan::at((step - 3) * 0.2);
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / s.rate;
            const double index = 1.5 * std::exp(-t * 5);
            const double v = std::sin(2 * M_PI * f * t + index * std::sin(2 * M_PI * f * 2 * t));
            wrapAdd(start + t, 0.12 * v * pluck(t, 0.006, 0.7), pan);
        }
    }
    Reverb::apply(s, 0.45, 0.7, true);
    s.normalise(0.6);
    return s;
}

}  // namespace

std::vector<std::string> SoundRecipes::names() {
    return {"btn_advance", "btn_back", "place_item", "eol", "open_popup", "music"};
}

std::optional<Sound> SoundRecipes::make(const std::string& name) {
    static const std::vector<std::pair<std::string, std::function<Sound()>>> recipes = {
        {"btn_advance", buttonAdvance}, {"btn_back", buttonBack}, {"place_item", placeItem},
        {"eol", endOfLevel},            {"open_popup", openPopup}, {"music", music}};
    for (const auto& [recipeName, recipe] : recipes) {
        if (recipeName == name) {
            return recipe();
        }
    }
    return std::nullopt;
}

}  // namespace soundgen

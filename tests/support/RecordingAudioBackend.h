#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace kztest {

// The silent backend, writing down every call it gets as one line: "load KEY", "play KEY loop
// VOLUME", "stop VOICE", "volume VOICE VOLUME". Volumes have two decimals. Shared by the
// framework's and the game's audio tests.
class RecordingAudioBackend : public engine::SilentAudioBackend {
public:
    explicit RecordingAudioBackend(std::vector<std::string>& calls) : m_calls(calls) {}

    bool load(const std::string& key, const std::vector<std::uint8_t>& bytes) override {
        m_calls.push_back("load " + key);
        return SilentAudioBackend::load(key, bytes);
    }
    int play(const std::string& key, bool loop, float volume) override {
        m_calls.push_back("play " + key + (loop ? " loop " : " once ") + twoDecimals(volume));
        return SilentAudioBackend::play(key, loop, volume);
    }
    void stop(int voice) override {
        m_calls.push_back("stop " + std::to_string(voice));
        SilentAudioBackend::stop(voice);
    }
    void setVolume(int voice, float volume) override {
        m_calls.push_back("volume " + std::to_string(voice) + " " + twoDecimals(volume));
    }

private:
    static std::string twoDecimals(float value) {
        char text[16];
        std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
        return text;
    }

    std::vector<std::string>& m_calls;
};

}  // namespace kztest

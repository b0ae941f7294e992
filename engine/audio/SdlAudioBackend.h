#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL2_mixer on the default audio device: every sound is decoded into memory and played on one
// of a fixed set of mixer channels.
class SdlAudioBackend : public AudioBackend {
public:
    // Null (after a log line) when no audio device can be opened.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    bool load(const std::string& key, const std::vector<std::uint8_t>& bytes) override;
    void unload(const std::string& key) override;
    int play(const std::string& key, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    bool isActive(int voice) override;

private:
    SdlAudioBackend() = default;

    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
};

}  // namespace engine

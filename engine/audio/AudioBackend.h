#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the audio engine needs from a sound device. Sounds are loaded from whole-file bytes and
// played on numbered voices; a voice number may be reused once its sound has ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // key identifies the sound for later play and unload calls.
    virtual bool load(const std::string& key, const std::vector<std::uint8_t>& bytes) = 0;
    virtual void unload(const std::string& key) = 0;
    // A voice number, or -1 when the sound cannot play.
    virtual int play(const std::string& key, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    // Playing or paused, i.e. not ended or stopped.
    virtual bool isActive(int voice) = 0;
};

}  // namespace engine

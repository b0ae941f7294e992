#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Used when there is no sound device: accepts every loaded sound and plays nothing. A looping
// sound stays active until stopped; any other ends at once.
class SilentAudioBackend : public AudioBackend {
public:
    bool load(const std::string& key, const std::vector<std::uint8_t>& bytes) override;
    void unload(const std::string& key) override;
    int play(const std::string& key, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    bool isActive(int voice) override;

private:
    std::set<std::string> m_loaded;
    std::unordered_map<int, std::string> m_looping;
    int m_nextVoice = 0;
};

}  // namespace engine

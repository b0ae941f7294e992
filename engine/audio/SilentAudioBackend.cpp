/*
 * Keeps the books of a sound device without making a sound. A voice is active exactly while it is
 * in m_looping, so stopping or unloading just removes entries.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

namespace engine {

bool SilentAudioBackend::load(const std::string& key, const std::vector<std::uint8_t>&) {
    m_loaded.insert(key);
    return true;
}

void SilentAudioBackend::unload(const std::string& key) {
    m_loaded.erase(key);
    std::erase_if(m_looping, [&](const auto& entry) { return entry.second == key; });
}

int SilentAudioBackend::play(const std::string& key, bool loop, float) {
    if (!m_loaded.contains(key)) {
        return -1;
    }
    const int voice = m_nextVoice++;
    if (loop) {
        m_looping[voice] = key;
    }
    // A sound that does not loop gets a valid number too, but isActive() is false for it from the
    // start.
    return voice;
}

void SilentAudioBackend::stop(int voice) {
    m_looping.erase(voice);
}

void SilentAudioBackend::setVolume(int, float) {}

void SilentAudioBackend::pause(int) {}

void SilentAudioBackend::resume(int) {}

bool SilentAudioBackend::isActive(int voice) {
    return m_looping.contains(voice);
}

}  // namespace engine

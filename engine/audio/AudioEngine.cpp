/*
 * Maps the audio ids given to callers onto backend voices, whose numbers can come round again.
 * play() loads the file if needed, starts a voice and records it under a new id; calls that take
 * an id go through find(), which drops entries whose sound has ended. m_loaded holds the paths the
 * backend has accepted, so a file is read once until it is uncached.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileUtils.h"

namespace engine {

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance(SdlAudioBackend::open());
    return instance;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : m_backend(std::move(backend)) {
    // From here on m_backend is never null, so the other methods use it without a check.
    if (!m_backend) {
        log("Audio: no sound device, playing silently");
        m_backend = std::make_unique<SilentAudioBackend>();
    }
}

bool AudioEngine::preload(const std::string& path) {
    if (m_loaded.contains(path)) {
        return true;
    }
    if (path.empty()) {
        log("Audio: no sound file named");
        return false;
    }
    const auto bytes = FileUtils::getInstance().getDataFromFile(path);
    if (!bytes || !m_backend->load(path, *bytes)) {
        log("Audio: cannot load " + path);
        return false;
    }
    // Recorded only after a successful load, so a failed file is tried again on the next call.
    m_loaded.insert(path);
    return true;
}

int AudioEngine::play(const std::string& path, bool loop, float volume) {
    if (!preload(path)) {
        return kInvalidId;
    }
    const int voice = m_backend->play(path, loop, std::clamp(volume, 0.0f, 1.0f));
    if (voice < 0) {
        return kInvalidId;
    }
    // The voice may be one whose earlier sound has ended; that sound's id is over.
    std::erase_if(m_playbacks, [voice](const auto& entry) { return entry.second.voice == voice; });
    // Ids count up instead of following the voice, so an old id does not reach a newer sound on
    // the same voice.
    const int id = m_nextId++;
    m_playbacks[id] = Playback{voice, path, false};
    return id;
}

AudioEngine::Playback* AudioEngine::find(int id) {
    const auto found = m_playbacks.find(id);
    if (found == m_playbacks.end()) {
        return nullptr;
    }
    // An ended sound is noticed here, on lookup. The pointer returned below holds only until its
    // entry is erased.
    if (!m_backend->isActive(found->second.voice)) {
        m_playbacks.erase(found);
        return nullptr;
    }
    return &found->second;
}

void AudioEngine::stop(int id) {
    if (Playback* playback = find(id)) {
        m_backend->stop(playback->voice);
        m_playbacks.erase(id);
    }
}

void AudioEngine::setVolume(int id, float volume) {
    if (Playback* playback = find(id)) {
        m_backend->setVolume(playback->voice, std::clamp(volume, 0.0f, 1.0f));
    }
}

AudioState AudioEngine::getState(int id) {
    const Playback* playback = find(id);
    if (!playback) {
        return AudioState::None;
    }
    return playback->paused ? AudioState::Paused : AudioState::Playing;
}

void AudioEngine::stopAll() {
    for (const auto& [id, playback] : m_playbacks) {
        m_backend->stop(playback.voice);
    }
    m_playbacks.clear();
}

void AudioEngine::pauseAll() {
    for (auto& [id, playback] : m_playbacks) {
        m_backend->pause(playback.voice);
        // getState() reports this flag; a sound started later begins unpaused.
        playback.paused = true;
    }
}

void AudioEngine::resumeAll() {
    for (auto& [id, playback] : m_playbacks) {
        m_backend->resume(playback.voice);
        playback.paused = false;
    }
}

void AudioEngine::uncache(const std::string& path) {
    std::erase_if(m_playbacks, [&](const auto& entry) {
        if (entry.second.path != path) {
            return false;
        }
        // Voices are stopped before the unload below frees the data they play.
        m_backend->stop(entry.second.voice);
        return true;
    });
    m_backend->unload(path);
    m_loaded.erase(path);
}

void AudioEngine::uncacheAll() {
    // Must come first, so that no recorded voice is still playing when its file is unloaded.
    stopAll();
    for (const auto& path : m_loaded) {
        m_backend->unload(path);
    }
    m_loaded.clear();
}

}  // namespace engine

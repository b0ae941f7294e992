/*
 * Maps short sound names to files and passes the work on to the audio engine. Preload records the
 * path that Play later looks up, so it has to come first. Play returns the id that SetVolume, Stop
 * and IsPlaying take.
 */
#include "kzlib/audio/kzAudio.h"

#include "engine/audio/AudioEngine.h"

kzAudio::kzAudio() = default;

kzAudio::kzAudio(engine::AudioEngine& engine) : m_engine(&engine) {}

engine::AudioEngine& kzAudio::_Engine() {
    if (m_engine == nullptr) {
        m_engine = &engine::AudioEngine::getInstance();
    }
    return *m_engine;
}

std::string kzAudio::_GenerateFileName(const std::string& name) { return "sounds/" + name + ".ogg"; }

void kzAudio::Preload(const std::string& name) {
    const std::string file = _GenerateFileName(name);
    m_files[name] = file;
    _Engine().preload(file);
}

int kzAudio::Play(const std::string& name, bool loop, float volume) {
    // An unknown name is passed on as an empty path, and the engine's answer to that is what the
    // caller gets.
    const auto found = m_files.find(name);
    return _Engine().play(found != m_files.end() ? found->second : std::string(), loop, volume);
}

void kzAudio::SetVolume(int audioId, float volume) { _Engine().setVolume(audioId, volume); }

void kzAudio::Stop(int audioId) { _Engine().stop(audioId); }

bool kzAudio::IsPlaying(int audioId) { return _Engine().getState(audioId) == engine::AudioState::Playing; }

void kzAudio::StopAll() { _Engine().stopAll(); }

void kzAudio::OnEnterBackground() { StopAll(); }

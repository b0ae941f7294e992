#pragma once

#include <map>
#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

namespace engine {
class AudioEngine;
}

// The framework's audio manager: plays sounds by their short name ("eol" is sounds/eol.ogg) and
// controls them by the audio id the engine hands out.
class kzAudio : public kzManager, public kzSingleton<kzAudio> {
public:
    // On the engine's shared audio engine.
    kzAudio();
    explicit kzAudio(engine::AudioEngine& engine);

    static std::string _GenerateFileName(const std::string& name);

    void Preload(const std::string& name);
    // A name that was never preloaded plays nothing. volume runs from 0 to 1.
    int Play(const std::string& name, bool loop, float volume);
    void SetVolume(int audioId, float volume);
    void Stop(int audioId);
    bool IsPlaying(int audioId);
    void StopAll();

    // The app went to the background: every sound stops.
    void OnEnterBackground();
    // The app came back; the game restarts its music itself.
    void OnEnterForeground() {}
    // Other apps' music is never interrupted on this platform.
    void KeepOtherMusicsPlaying() {}

private:
    engine::AudioEngine& _Engine();

    // Null until first used: the shared engine opens the sound device.
    engine::AudioEngine* m_engine = nullptr;
    std::map<std::string, std::string> m_files;
};

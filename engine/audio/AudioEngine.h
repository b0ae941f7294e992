#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioState { None, Playing, Paused };

// Plays sound files by name (looked up along the search paths) and hands out audio ids,
// counting from 1. Main thread only.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    // On the SDL2_mixer device, or silent when no device can be opened.
    static AudioEngine& getInstance();

    // Without a backend (no device could be opened) it plays silently.
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);

    bool preload(const std::string& path);
    // Loads the file first when it was not preloaded; kInvalidId when it cannot play.
    // volume runs from 0 to 1.
    int play(const std::string& path, bool loop = false, float volume = 1.0f);
    void stop(int id);
    void setVolume(int id, float volume);
    // None once the sound has ended or was stopped, and for unknown ids.
    AudioState getState(int id);
    void stopAll();
    void pauseAll();
    void resumeAll();
    // Stops the sounds of that file and frees it.
    void uncache(const std::string& path);
    void uncacheAll();

private:
    struct Playback {
        int voice = -1;
        std::string path;
        bool paused = false;
    };

    Playback* find(int id);

    std::unique_ptr<AudioBackend> m_backend;
    std::set<std::string> m_loaded;
    std::map<int, Playback> m_playbacks;
    int m_nextId = 1;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// SDL2_mixer on the default audio device. A short sound is decoded into memory at load and
// played on one of a fixed set of mixer channels; a long one (the music) is only opened at
// load and decoded as it plays, on the mixer's one music stream, so a long sound started
// there ends the one playing before.
class SdlAudioBackend : public AudioBackend {
public:
    // Files from this size on are streamed.
    static constexpr std::size_t kStreamFrom = 256 * 1024;

    // Null (after a log line) when no audio device can be opened.
    static std::unique_ptr<SdlAudioBackend> open(std::size_t streamFrom = kStreamFrom);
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
    // The file's bytes stay for as long as the stream reads them.
    struct Stream {
        std::vector<std::uint8_t> bytes;
        Mix_Music* music = nullptr;
    };

    explicit SdlAudioBackend(std::size_t streamFrom) : m_streamFrom(streamFrom) {}

    bool loadStream(const std::string& key, const std::vector<std::uint8_t>& bytes);
    int playStream(const std::string& key, Mix_Music* music, bool loop, float volume);

    std::size_t m_streamFrom;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::unordered_map<std::string, Stream> m_streams;
};

}  // namespace engine

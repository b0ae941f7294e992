/*
 * Plays sounds through SDL_mixer, choosing between two paths by file size. load() decodes a small
 * file into a chunk and opens a large one as music over a kept copy of its bytes; play() looks the
 * key up among the streams first, then among the chunks. Voices 0 to 31 are mixer channels and 32
 * is the music stream, and the other calls use that number to pick the matching mixer function.
 * open() brings up the audio subsystem and the mixer, and the destructor takes them down again.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
// The voice of the music stream, after the channels.
constexpr int kStreamVoice = kChannels;

int mixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.7 gives 89.6 +
    // 0.5 = 90.1, so 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool isChannel(int voice) {
    return voice >= 0 && voice < kChannels;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::size_t streamFrom) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("Audio: no audio subsystem: ") + SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        // Not fatal: other formats can still play, so opening goes on.
        log(std::string("Audio: no Ogg Vorbis support: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(std::string("Audio: cannot open the audio device: ") + Mix_GetError());
        // No object exists yet whose destructor would clean up, so the earlier steps are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer starts with fewer channels, and play() searches all kChannels of them.
    Mix_AllocateChannels(kChannels);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(streamFrom));
}

SdlAudioBackend::~SdlAudioBackend() {
    // -1 means every channel. Playback ends before the sounds are freed, and the sounds are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [key, stream] : m_streams) {
        Mix_FreeMusic(stream.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::load(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    // A known key keeps its first data; storing a second chunk over it would leak the old one.
    if (m_chunks.contains(key) || m_streams.contains(key)) {
        return true;
    }
    // With the default limit a file of 262144 bytes is streamed, and one of 262143 is decoded
    // whole.
    if (bytes.size() >= m_streamFrom) {
        return loadStream(key, bytes);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells the mixer to close the source itself, even on failure. The decoded chunk has its
    // own memory, so bytes need not outlive this call.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        log("Audio: cannot decode " + key + ": " + Mix_GetError());
        return false;
    }
    m_chunks[key] = chunk;
    return true;
}

bool SdlAudioBackend::loadStream(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    Stream stream;
    // Copied before opening, because the source reads straight from this buffer for as long as the
    // music exists.
    stream.bytes = bytes;
    // Opening reads the headers only, so a file that cannot play is refused here too.
    SDL_RWops* source = SDL_RWFromConstMem(stream.bytes.data(), static_cast<int>(stream.bytes.size()));
    stream.music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!stream.music) {
        log("Audio: cannot decode " + key + ": " + Mix_GetError());
        return false;
    }
    // Moving the vector keeps its bytes where the stream reads them.
    m_streams.emplace(key, std::move(stream));
    return true;
}

void SdlAudioBackend::unload(const std::string& key) {
    if (const auto stream = m_streams.find(key); stream != m_streams.end()) {
        // Freeing the music halts it when it is the one playing.
        Mix_FreeMusic(stream->second.music);
        // The bytes may go only after the music that reads them has been freed.
        m_streams.erase(stream);
        return;
    }
    const auto found = m_chunks.find(key);
    if (found == m_chunks.end()) {
        return;
    }
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

int SdlAudioBackend::play(const std::string& key, bool loop, float volume) {
    if (const auto stream = m_streams.find(key); stream != m_streams.end()) {
        return playStream(key, stream->second.music, loop, volume);
    }
    const auto found = m_chunks.find(key);
    if (found == m_chunks.end()) {
        return -1;
    }
    // The volume goes on an idle channel before it starts, so no sample plays at the old volume.
    int channel = 0;
    // Mix_Playing() counts a paused channel as playing, so a paused sound keeps its channel.
    while (channel < kChannels && Mix_Playing(channel) != 0) {
        ++channel;
    }
    if (channel == kChannels) {
        log("Audio: cannot play " + key + ": every channel is busy");
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // For chunks the number counts repeats after the first pass: 0 plays once, -1 loops.
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) < 0) {
        log("Audio: cannot play " + key + ": " + Mix_GetError());
        return -1;
    }
    return channel;
}

int SdlAudioBackend::playStream(const std::string& key, Mix_Music* music, bool loop, float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
    // The mixer plays music a number of times, 1 meaning once; -1 loops.
    if (Mix_PlayMusic(music, loop ? -1 : 1) < 0) {
        log("Audio: cannot play " + key + ": " + Mix_GetError());
        return -1;
    }
    // Every streamed sound gets this same number, which is how AudioEngine::play() knows to drop
    // the id of the one before.
    return kStreamVoice;
}

void SdlAudioBackend::stop(int voice) {
    // The range check matters because the mixer takes -1 as every channel; a voice of -1 is
    // ignored here instead.
    if (isChannel(voice)) {
        Mix_HaltChannel(voice);
    } else if (voice == kStreamVoice) {
        Mix_HaltMusic();
    }
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    if (isChannel(voice)) {
        Mix_Volume(voice, mixerVolume(volume));
    } else if (voice == kStreamVoice) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void SdlAudioBackend::pause(int voice) {
    if (isChannel(voice)) {
        Mix_Pause(voice);
    } else if (voice == kStreamVoice) {
        Mix_PauseMusic();
    }
}

void SdlAudioBackend::resume(int voice) {
    if (isChannel(voice)) {
        Mix_Resume(voice);
    } else if (voice == kStreamVoice) {
        Mix_ResumeMusic();
    }
}

bool SdlAudioBackend::isActive(int voice) {
    if (voice == kStreamVoice) {
        return Mix_PlayingMusic() != 0;
    }
    // Paused sounds count as active, so their ids survive a lookup in AudioEngine.
    return isChannel(voice) && Mix_Playing(voice) != 0;
}

}  // namespace engine

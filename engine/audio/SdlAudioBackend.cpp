#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool isChannel(int voice) {
    return voice >= 0 && voice < kChannels;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("Audio: no audio subsystem: ") + SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        log(std::string("Audio: no Ogg Vorbis support: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(std::string("Audio: cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::load(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    if (m_chunks.contains(key)) {
        return true;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        log("Audio: cannot decode " + key + ": " + Mix_GetError());
        return false;
    }
    m_chunks[key] = chunk;
    return true;
}

void SdlAudioBackend::unload(const std::string& key) {
    const auto found = m_chunks.find(key);
    if (found == m_chunks.end()) {
        return;
    }
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

int SdlAudioBackend::play(const std::string& key, bool loop, float volume) {
    const auto found = m_chunks.find(key);
    if (found == m_chunks.end()) {
        return -1;
    }
    // The volume goes on an idle channel before it starts, so no sample plays at the old volume.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel) != 0) {
        ++channel;
    }
    if (channel == kChannels) {
        log("Audio: cannot play " + key + ": every channel is busy");
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) < 0) {
        log("Audio: cannot play " + key + ": " + Mix_GetError());
        return -1;
    }
    return channel;
}

void SdlAudioBackend::stop(int voice) {
    if (isChannel(voice)) {
        Mix_HaltChannel(voice);
    }
}

void SdlAudioBackend::setVolume(int voice, float volume) {
    if (isChannel(voice)) {
        Mix_Volume(voice, mixerVolume(volume));
    }
}

void SdlAudioBackend::pause(int voice) {
    if (isChannel(voice)) {
        Mix_Pause(voice);
    }
}

void SdlAudioBackend::resume(int voice) {
    if (isChannel(voice)) {
        Mix_Resume(voice);
    }
}

bool SdlAudioBackend::isActive(int voice) {
    return isChannel(voice) && Mix_Playing(voice) != 0;
}

}  // namespace engine

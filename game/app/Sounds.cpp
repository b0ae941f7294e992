/*
 * Turns entries of the sound table into calls on the audio player, with the player's levels
 * deciding whether and how loud. Play is the one path that starts audio; PlayMusic goes through it
 * as well and keeps the id it returns, which later stops and volume changes use.
 */
#include "game/app/Sounds.h"

#include "game/progress/SaveData.h"
#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzLog.h"

namespace {

// Without a main save the player's levels are the defaults: full volume.
int SoundLevel() { return SaveData::Main != nullptr ? SaveData::Main->soundVol : SaveData::MAX_VOLUME; }

int MusicLevel() { return SaveData::Main != nullptr ? SaveData::Main->musicVol : SaveData::MAX_VOLUME; }

float SoundVolume() { return SaveData::Main != nullptr ? SaveData::Main->GetSoundVolume() : 1.0f; }

float MusicVolume() { return SaveData::Main != nullptr ? SaveData::Main->GetMusicVolume() : 1.0f; }

}  // namespace

// The order must follow SoundType, whose values index this list: SOUND_EOL is 3 and finds "eol".
Sounds::Sounds() : m_names{"btn_advance", "btn_back", "place_item", "eol", "open_popup", "music"} {
    if (m_names.size() != NB_SOUNDS) {
        kzLogError("invalid number of sounds");
    }
}

std::string Sounds::GetSoundNameById(int id) const {
    if (id < 0 || id >= static_cast<int>(m_names.size())) {
        kzLogError("invalid sound %d", id);
        return "";
    }
    return m_names[static_cast<size_t>(id)];
}

int Sounds::Play(SoundType sound) {
    kzAudio* audio = kzAudio::Get();
    if (sound == SOUND_NONE || audio == nullptr) {
        return -1;
    }
    const bool music = sound == SOUND_MUSIC;
    // The whole-number level decides whether to play at all; the float volume is only read once it
    // does.
    if ((music ? MusicLevel() : SoundLevel()) == 0) {
        return -1;
    }
    const std::string name = GetSoundNameById(sound);
    if (name.empty()) {
        return -1;
    }
    return audio->Play(name, music, music ? MusicVolume() : SoundVolume());
}

void Sounds::Stop(int audioId) {
    if (kzAudio* audio = kzAudio::Get()) {
        audio->Stop(audioId);
    }
}

void Sounds::PlayMusic() {
    kzAudio* audio = kzAudio::Get();
    if (audio == nullptr) {
        return;
    }
    // Play returns -1 when the level is 0, and SetMusicVolume then does nothing.
    if (!audio->IsPlaying(m_musicId)) {
        audio->Stop(m_musicId);
        m_musicId = Play(SOUND_MUSIC);
    }
    // Also reaches a track that was already running, so a changed level is heard without a
    // restart.
    SetMusicVolume(MusicVolume());
}

void Sounds::RefreshMusic() {
    if (MusicLevel() < 1) {
        StopMusic();
    } else {
        PlayMusic();
    }
}

void Sounds::StopMusic() {
    Stop(m_musicId);
    // Forgetting the id keeps later volume changes from addressing a stopped track.
    m_musicId = -1;
}

void Sounds::SetMusicVolume(float volume) {
    kzAudio* audio = kzAudio::Get();
    if (m_musicId != -1 && audio != nullptr) {
        audio->SetVolume(m_musicId, volume);
    }
}

#pragma once

#include <string>
#include <vector>

#include "game/app/SoundType.h"
#include "kzlib/core/kzSingleton.h"

// The game's sounds: plays the effects and keeps the one music track running, at the player's
// sound and music levels from the main save data.
class Sounds : public kzSingleton<Sounds> {
public:
    static constexpr int NB_SOUNDS = 6;

    Sounds();

    // The empty text outside the table.
    std::string GetSoundNameById(int id) const;
    std::string _GetName(SoundType sound) const { return GetSoundNameById(sound); }

    // The audio id, or -1 when nothing plays: no sound, or its level switched off.
    int Play(SoundType sound);
    void Stop(int audioId);

    // Starts the music unless it still plays, and sets it to the music level.
    void PlayMusic();
    // Stops the music when its level is off, else as PlayMusic.
    void RefreshMusic();
    void StopMusic();
    void SetMusicVolume(float volume);

    int GetMusicId() const { return m_musicId; }

private:
    std::vector<std::string> m_names;
    // -1 while no music plays; never an id another sound may hold.
    int m_musicId = -1;
};

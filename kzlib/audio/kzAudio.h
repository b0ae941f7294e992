#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The framework's audio manager.
class kzAudio : public kzManager, public kzSingleton<kzAudio> {
public:
    // The app went to the background: every sound stops.
    void OnEnterBackground();
    // The app came back; the game restarts its music itself.
    void OnEnterForeground() {}

    // Every sound and the music.
    void StopAll();
};

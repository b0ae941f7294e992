/*
 * Hands the content's name to the audio manager when loaded, as a single progress step.
 */
#include "kzlib/audio/kzContentSound.h"

#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzLog.h"

kzContentSound::kzContentSound(const std::string& name, bool keep) : kzContent(name.c_str(), keep, 0) {}

void kzContentSound::Load() {
    kzContent::Load();
    // Without a manager the content still counts as loaded.
    if (kzAudio* audio = kzAudio::Get()) {
        audio->Preload(GetName());
    } else {
        kzLogError("no audio manager to preload %s", GetName().c_str());
    }
}

#include "kzlib/audio/kzAudio.h"

#include "engine/audio/AudioEngine.h"

void kzAudio::OnEnterBackground() { StopAll(); }

void kzAudio::StopAll() { engine::AudioEngine::getInstance().stopAll(); }

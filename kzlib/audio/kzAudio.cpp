#include "kzlib/audio/kzAudio.h"

void kzAudio::OnEnterBackground() { StopAll(); }

void kzAudio::StopAll() {}

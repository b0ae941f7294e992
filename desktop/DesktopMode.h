#pragma once

#include "kzlib/core/kzGameMode.h"

// The desktop program's stand-in screen until the game's own modes run in it: counts its frames.
class DesktopMode : public kzGameMode {
public:
    void Update(float dt) override;

    int GetFrames() const { return m_frames; }

private:
    int m_frames = 0;
};

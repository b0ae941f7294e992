#pragma once

#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGameMode.h"

// The desktop program's stand-in screen until the game's own modes run in it: a small scene
// of the game's art (the background, a turning planet that goes where it is tapped, a panel
// with a pulsing label) that counts its frames. The back key quits.
class DesktopMode : public kzGameMode {
public:
    void onEnter() override;
    void Update(float dt) override;

    int GetFrames() const { return m_frames; }

private:
    void _BuildScene();
    void _ListenToInput();

    // A child of this mode, or null when its art is missing.
    engine::Sprite* m_planet = nullptr;
    int m_frames = 0;
};

#include "desktop/DesktopMode.h"

void DesktopMode::Update(float dt) {
    kzGameMode::Update(dt);
    ++m_frames;
}

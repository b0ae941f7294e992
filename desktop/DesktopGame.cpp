/*
 * Selects the desktop mode before the base start-up runs, and builds it on request.
 */
#include "desktop/DesktopGame.h"

#include "desktop/DesktopMode.h"

void DesktopGame::Init() {
    SetGameModeId(DESKTOP_MODE);
    kzGame::Init();
}

kzGameMode* DesktopGame::CreateGameMode(int id) { return id == DESKTOP_MODE ? new DesktopMode() : nullptr; }

#pragma once

#include <string>

#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"

namespace menutest {

// The tutorial pack done, so the game opens on the main menu and "play" leads to pack B.
void MarkTutorialDone(SaveData& save, Packs& packs);

// The save the desktop program finds at its start with `home` as its home: the tutorial done.
void WriteTutorialDoneSave(const std::string& home, float width, float height);

}  // namespace menutest

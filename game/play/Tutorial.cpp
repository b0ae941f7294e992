#include "game/play/Tutorial.h"

namespace {

// Levels 0 and 1 teach the lights alone.
constexpr int LIGHT_ONLY_LEVELS = 2;
constexpr int LIGHT_AND_BLOCK = 2;
constexpr int MENU_ALONE_LEVELS = 2;

}  // namespace

bool Tutorial::IsTutorialLevel(const std::string& packId, int level) { return packId == PACK_ID && level >= 0 && level < LEVELS; }

int Tutorial::GetInputActiveItems(const std::string& packId, int level) {
    if (!IsTutorialLevel(packId, level)) {
        return -1;
    }
    return level < LIGHT_ONLY_LEVELS ? 1 : LIGHT_AND_BLOCK;
}

int Tutorial::GetInGameMenuState(const std::string& packId, int level) {
    return IsTutorialLevel(packId, level) && level < MENU_ALONE_LEVELS ? MENU_BUTTON_ONLY : MENU_ALL_BUTTONS;
}

void Tutorial::Init(const std::string& packId, int level) {
    m_packId = packId;
    m_level = level;
}

void Tutorial::Start(int, Input&) { m_running = IsTutorialLevel(m_packId, m_level); }

void Tutorial::Stop() { m_running = false; }

bool Tutorial::IsCellModifiable(const Coords&) const { return true; }

void Tutorial::PressedInvalidCell(const Coords&, int) {}

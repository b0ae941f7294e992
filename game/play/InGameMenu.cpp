#include "game/play/InGameMenu.h"

void InGameMenu::SetState(int state, bool, float) {
    m_state = state;
    m_subMenuOpen = false;
}

engine::Rect InGameMenu::Layout(float width, bool landscape) {
    const float height = landscape ? ROW_HEIGHT_LANDSCAPE : ROW_HEIGHT_PORTRAIT;
    return engine::Rect(0, 1 - height, width, height);
}

void InGameMenu::SetLevelInfo(int, int, int) {}

#pragma once

#include "engine/core/Rect.h"

// The row of buttons above the board (menu, undo, show errors, hint) and its submenu.
class InGameMenu {
public:
    enum State { HIDDEN = 0, MENU_BUTTON_ONLY = 1, ALL_BUTTONS = 2 };
    // The row's height, in viewport fractions of the safe area's height.
    static constexpr float ROW_HEIGHT_PORTRAIT = 0.08f;
    static constexpr float ROW_HEIGHT_LANDSCAPE = 0.12f;

    void SetState(int state, bool animated, float delay);
    // Places the menu across the given viewport width at the top and returns its rectangle.
    engine::Rect Layout(float width, bool landscape);
    void SetLevelInfo(int levelNumber, int width, int height);
    bool IsSubMenuOpen() const { return m_subMenuOpen; }
    void CloseSubMenu() { m_subMenuOpen = false; }

    int GetState() const { return m_state; }

private:
    int m_state = HIDDEN;
    bool m_subMenuOpen = false;
};

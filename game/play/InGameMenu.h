#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "kzlib/core/kzManager.h"

class Hint;
class Pack;
class ShowErrors;
class ShowErrorsNode;
class kzLabel;
class kzUILayoutableMenu;
class kzUILayoutableMenuItemSprite;
class kzUILayoutableNode;
class kzUIPopup;
struct kzUIPopupParams;
namespace engine {
class Node;
}

// The row of buttons above the board (menu, undo, show errors, hint, with the pack's name)
// and the submenu the menu button opens.
class InGameMenu : public kzManager {
public:
    enum State { HIDDEN = 0, MENU_BUTTON_ONLY = 1, ALL_BUTTONS = 2 };
    static constexpr int Z_ORDER = 50;
    static constexpr const char* POPUP_NAME = "igm";
    // The row's height when its buttons have no size (no pictures), in safe heights.
    static constexpr float ROW_HEIGHT_PORTRAIT = 0.08f;
    static constexpr float ROW_HEIGHT_LANDSCAPE = 0.12f;
    // The submenu's box and text widths, in screen widths.
    static constexpr float BOX_WIDTH_LANDSCAPE = 0.5f;
    static constexpr float BOX_WIDTH_PORTRAIT = 0.7f;
    static constexpr float TEXT_WIDTH_LANDSCAPE = 0.7f;
    static constexpr float TEXT_WIDTH_PORTRAIT = 0.6f;
    // The settings popup's rows, in safe heights (or less, where the text width is narrower).
    static constexpr float SETTINGS_ROWS_HEIGHT = 0.8f;

    InGameMenu(Hint& hint, ShowErrors& showErrors);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    // Places the buttons for a menu that takes that fraction of the safe width (a second row
    // of action buttons below 1) and returns the rectangle it covers, in viewport units.
    engine::Rect Layout(float width, bool landscape);
    void SetState(int state, bool animated, float delay);
    void SetLevelInfo(Pack* pack);

    void OpenSubMenu();
    void CloseSubMenu();
    void ToggleSubMenu();
    void AddUIEvent(const std::string& action);

    bool IsSubMenuOpen() const { return m_subMenuOpen; }
    int GetState() const { return m_state; }
    const engine::Rect& GetMenuRect() const { return m_menuRect; }
    kzUILayoutableNode* GetRoot() const { return m_root; }
    kzUILayoutableMenuItemSprite* GetMenuButton() const { return m_menuButton; }
    kzUILayoutableMenuItemSprite* GetUndoButton() const { return m_undoButton; }
    kzUILayoutableMenuItemSprite* GetHintButton() const { return m_hintButton; }
    ShowErrorsNode* GetShowErrorsNode() const { return m_showErrorsNode; }
    kzUIPopup* GetSubMenuPopup() const { return m_subMenuPopup; }
    kzLabel* GetPackNameLabel() const { return m_packName; }

private:
    // The submenu and the popups it opens share one box: its widths, closed by back and outside taps.
    static void _SetBoxOf(kzUIPopupParams& params);
    void _OpenSettings();
    void _OpenHowToPlay();
    float _LayoutRows(float width);
    void _FitPackName();

    int m_state = HIDDEN;
    kzUILayoutableMenu* m_menu = nullptr;
    kzUILayoutableNode* m_root = nullptr;
    bool m_subMenuOpen = false;
    kzUIPopup* m_subMenuPopup = nullptr;
    kzLabel* m_packName = nullptr;
    kzUILayoutableMenuItemSprite* m_menuButton = nullptr;
    kzUILayoutableMenuItemSprite* m_undoButton = nullptr;
    kzUILayoutableMenuItemSprite* m_hintButton = nullptr;
    ShowErrorsNode* m_showErrorsNode = nullptr;
    engine::Node* m_spacer = nullptr;
    engine::Rect m_menuRect;
    float m_width = 1.0f;
    Hint& m_hint;
    ShowErrors& m_showErrors;
};

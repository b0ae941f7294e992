#pragma once

#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/ui/kzResolutionChangeListener.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class GMMainMenu;
class kzUILayoutableMenu;
class kzUILayoutableMenuItemSprite;
class kzUILayoutableNode;

// One button of the navigation bar and the text id of its tooltip (empty: none).
struct NavBarItem {
    kzUILayoutableMenuItemSprite* item = nullptr;
    std::string tooltip;
};

// The strip of buttons that switches the main menu's screens: along the bottom edge in
// portrait, along the right edge in landscape. It marks the current screen's button, shows a
// tooltip while a button is held and reports its thickness so that the screens keep clear.
class NavBar : public kzManager, public kzResolutionChangeListener {
public:
    // How many times the bar's background is stretched along its length.
    static constexpr float STRETCH = 144.0f;
    // The bar takes the lower nine tenths of its background's slice; above it glows its rim.
    static constexpr float DRAWN_BAR_SHARE = 0.9f;
    static constexpr float SHOW_TIME = 0.4f;
    static constexpr float TOOLTIP_FADE_IN = 0.15f;
    static constexpr float TOOLTIP_FADE_OUT = 0.1f;
    static constexpr int Z_ORDER = 80;

    explicit NavBar(GMMainMenu& menu);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    void Layout();
    void Show(float delay);
    void Hide();
    void OnResolutionChange() override;
    int GetWidthInPixels() const;
    int GetHeightInPixels() const;

    bool IsShown() const { return m_shown; }
    kzUILayoutableNode* GetNode() const { return m_node; }
    const std::vector<NavBarItem>& GetItems() const { return m_items; }
    engine::Node* GetTooltip() const { return m_tooltip; }
    // Presses of the settings button made while settings was shown, over the whole run.
    static int GetSwitchPresses() { return s_switchPresses; }

private:
    void _AddItem(const std::string& name, const std::string& tooltip, void (NavBar::*press)());
    void _PressHome();
    void _PressClassic();
    void _PressDaily();
    void _PressSettings();
    void _HiddenSwitch();
    void _RefreshSelection();
    void _RefreshTooltip();
    int _SelectedIndex() const;

    static inline int s_switchPresses = 0;

    GMMainMenu& m_menu;
    kzUILayoutableNode* m_node = nullptr;
    engine::Node* m_backgroundMenu = nullptr;
    engine::Sprite* m_background = nullptr;
    kzUILayoutableMenu* m_menuNode = nullptr;
    std::vector<NavBarItem> m_items;
    kzUILayoutableMenuItemSprite* m_tooltipItem = nullptr;
    engine::Node* m_tooltip = nullptr;
    bool m_shown = false;
};

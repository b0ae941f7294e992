#pragma once

#include <string>

#include "kzlib/ui/kzUILayoutableNode.h"

class kzUILayoutableMenu;
class kzUIPopup;

// The main menu's settings screen: the options, support, other games and credits boxes, in two
// columns in landscape and one in portrait. The options menu is shared with the in-game menu's
// settings popup.
class Settings : public kzUILayoutableNode {
public:
    // Row tags of the options menu.
    static constexpr int TAG_SOUND = 10;
    static constexpr int TAG_MUSIC = 11;
    static constexpr int TAG_GRAPHICS = 20;
    static constexpr int TAG_METRIC = 30;
    static constexpr int TAG_CONTRAST = 40;
    static constexpr float BOX_WIDTH_UNITS = 8.0f;
    // Between two badges of the other games, across and down, in units.
    static constexpr float GAMES_GAP = 0.4f;

    // Autoreleased; null when the screen cannot be made.
    static Settings* create();
    bool init() override;

    // Not added anywhere: the caller places it.
    static kzUILayoutableMenu* CreateSettingsMenu(int buttonLayer, bool withHowToPlay);
    // What follows "settings:"; false when the message is not one of ours.
    static bool UICallback(const std::string& message);
    static void AddUIEvent(const std::string& action);
    // The text of the graphics option; a value the menu never produces reads as full graphics.
    static std::string GraphicsOptionTextId(int option);
    static std::string CreditsText();
    // The pages of the rules, not yet opened: the caller opens it.
    static kzUIPopup* HowToPlayPopup();
    // The row actions, by the row they belong to.
    static void _Volume(kzUILayoutableMenu* menu, bool music, float x);
    static void _Graphics(kzUILayoutableMenu* menu);
    static void _Contrast(kzUILayoutableMenu* menu);
    static void _Metric(kzUILayoutableMenu* menu);

    float GetUnit() const { return _unit; }

private:
    Settings() = default;
    void _Arrange(engine::Node* options, engine::Node* support, engine::Node* ourGames, engine::Node* credits);

    float _unit = 0;
};

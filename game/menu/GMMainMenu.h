#pragma once

#include <string>

#include "kzlib/core/kzGameMode.h"
#include "kzlib/ui/kzTweenType.h"

class Pack;
class kzUILayoutable;

// The main-menu mode (game mode 1). Its statics are the entry point that the in-game mode
// sets before it switches back, and the standard times of the menus' item transitions.
class GMMainMenu : public kzGameMode {
public:
    enum Screen { SCREEN_NONE = 0, SCREEN_HOME = 1, SCREEN_PACKS = 2, SCREEN_LEVELS = 3, SCREEN_SETTINGS = 5 };

    static constexpr int MODE_ID = 1;
    static constexpr float BUTTON_APPEAR_TIME = 0.4f;
    static constexpr float BUTTON_LEAVE_TIME = 0.2f;
    // Quartic out and quartic in.
    static constexpr kzTweenType BUTTON_APPEAR_TWEEN = TWEEN_QUART_OUT;
    static constexpr kzTweenType BUTTON_LEAVE_TWEEN = TWEEN_QUART_IN;

    static inline Screen _entry_screen = SCREEN_NONE;
    static inline Pack* _relevent_pack = nullptr;
    static inline int _relevent_level_id = -1;

    // A null pack changes only the screen.
    static void SetEntryPoint(Screen screen, Pack* pack, int level);
    static void AddUIEvent(const std::string& action);
    // Bring an item to its "onscreen" layout, or send it to its "offscreen" one.
    static void ShowNode(kzUILayoutable* item, bool instant, float delay = 0, float duration = BUTTON_APPEAR_TIME,
                         kzTweenType tween = BUTTON_APPEAR_TWEEN);
    static void HideNode(kzUILayoutable* item, bool instant, float duration = BUTTON_LEAVE_TIME,
                         kzTweenType tween = BUTTON_LEAVE_TWEEN);

    void Install() override;
    void OnResolutionChange() override;
    std::string GetName() const override { return "GMMainMenu"; }

    Screen GetOpenedScreen() const { return m_openedScreen; }

private:
    Screen m_openedScreen = SCREEN_NONE;
};

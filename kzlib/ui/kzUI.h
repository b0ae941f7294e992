#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/ui/kzResolutionChangeListeners.h"
#include "kzlib/ui/kzUIType.h"

namespace engine {
class Node;
class Menu;
}  // namespace engine
class kzResolutionChangeListener;
class kzUILayoutableMenu;
class kzUILayoutableMenuItemSprite;

inline constexpr const char* QUIT_POPUP_NAME = "quit_popup";
inline constexpr const char* QUIT_POPUP_YES = "quit_popup:yes";
inline constexpr const char* QUIT_POPUP_NO = "quit_popup:no";

// The UI manager: keeps the resolution listeners and tells them of every change, and routes
// every UI message (buttons, the back key) to the popup, the quit question, the ad layer or
// the application.
class kzUI : public kzManager, public kzSingleton<kzUI> {
public:
    // Popups close on their own buttons only while the whole message fits in this many bytes.
    static constexpr size_t MAX_AUTO_CLOSE_MESSAGE = 63;
    // The reference size when the main font has no reference icon.
    static constexpr float FALLBACK_REF_SIZE = 32.0f;

    // Sorted by priority, higher first; registration order within a priority. Lives apart from
    // the manager: listeners may register before it exists.
    static inline kzResolutionChangeListeners _reso_chang_listeners;

    // Listeners made during the pass wait for the next one; listeners destroyed during it are
    // skipped.
    void OnResolutionChanged();

    // True when someone handled the message.
    bool UICallback(const std::string& message, kzUIType type);

    // Refills the popups' preset button sets from the loaded texts; the localisation calls it
    // once its texts are in.
    static void SetupButtonsDef();

    // Added to parent when given, named when name is not empty.
    static kzUILayoutableMenu* CreateMenu(engine::Node* parent, const std::string& name);
    // A button from a frame or animation name (see kzUILayoutableMenuItemSprite), added to menu.
    static kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                                      std::function<void(kzUILayoutableMenuItemSprite*)> onClick);
    static kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                                      std::function<void()> onClick);
    // The press sends message with type through this manager's router.
    kzUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& frameOrAnim,
                                               const std::string& message, kzUIType type);

    // Back on this question means yes.
    void ShowQuitPopup();

    // The advance of the main font's reference icon (U+0080): the unit popups and screens are
    // scaled by.
    static float GetRefSize();

private:
    void _AutoClosePopup(const std::string& message);
    bool _RouteBack();
    static bool _RouteToAds(const std::string& message);
};

#pragma once

#include <string>
#include <vector>

#include "kzlib/ui/kzUIPopupButtons.h"

namespace engine {
class MenuItemSprite;
}  // namespace engine
class kzUIPopup;

// The game services' popup "caui_popup": connect (or disconnect), save to the cloud now, and
// the platform's achievements and leaderboards screens. Its items follow the connection every
// frame; a cloud error is shown once in a popup of its own.
class CloudAchUI {
public:
    enum EState { NONE = 0, CONNECTING = 1, DISCONNECTING = 2 };

    static constexpr const char* POPUP_NAME = "caui_popup";
    static constexpr const char* ERROR_POPUP_NAME = "caui_error";
    // Named apart from the main popup: the router closes popups by name.
    static constexpr const char* WAIT_POPUP_NAME = "caui_wait";
    // Column width and row step, in sizes of a popup button's background.
    static constexpr float COLUMN_WIDTH = 7.3f;
    static constexpr float ROW_STEP = 1.2f;

    CloudAchUI() = default;
    ~CloudAchUI();
    CloudAchUI(const CloudAchUI&) = delete;
    CloudAchUI& operator=(const CloudAchUI&) = delete;

    void Open();
    void Update(float dt);
    // True for the popup's own messages.
    bool UICallback(const std::string& message);

    // The popup, not yet opened; connectionItems receives the connect then the disconnect item.
    static kzUIPopup* MainPopup(std::vector<engine::MenuItemSprite*>& connectionItems,
                                engine::MenuItemSprite*& saveItem, engine::MenuItemSprite** achievementsItem,
                                engine::MenuItemSprite** leaderboardsItem);
    static const char* StateName(int state);

    EState GetState() const { return _state; }
    kzUIPopup* GetMainPopup() const { return _mainPopup; }
    kzUIPopup* GetSubPopup() const { return _subPopup; }
    const std::vector<engine::MenuItemSprite*>& GetConnectionItems() const { return _connectionItems; }
    engine::MenuItemSprite* GetSaveItem() const { return _saveItem; }
    engine::MenuItemSprite* GetAchievementsItem() const { return _achievementsItem; }
    engine::MenuItemSprite* GetLeaderboardsItem() const { return _leaderboardsItem; }

private:
    void _SetState(EState state) { _nextState = state; }
    void _UpdateState();
    void _OpenSub(const std::string& text, const kzUIPopupButtons& buttons, const std::string& name);
    void _ForgetMainPopup();
    void _UpdateItems();
    static void _AddUIEvent(const std::string& what);

    EState _state = NONE;
    EState _nextState = NONE;
    kzUIPopup* _mainPopup = nullptr;
    kzUIPopup* _subPopup = nullptr;
    engine::MenuItemSprite* _saveItem = nullptr;
    // The text id the save item shows.
    std::string _saveLabel = "csbuttontocloud";
    engine::MenuItemSprite* _achievementsItem = nullptr;
    engine::MenuItemSprite* _leaderboardsItem = nullptr;
    std::vector<engine::MenuItemSprite*> _connectionItems;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/menu/NavBar.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzTweenType.h"

namespace engine {
class Node;
}  // namespace engine
class LevelsNode;
class Pack;
class PackListNode;
class Packs;
class SaveData;
class Settings;
class kzUILayoutable;
class kzUILayoutableMenuItemSprite;
class kzUILayoutableNode;

// The main-menu mode (game mode 1): the home, pack list, level grid and settings screens, the
// navigation bar and the one vertical swipe that scrolls the screen shown. Its statics are the
// entry point that the in-game mode sets before it switches back, the remembered scroll
// positions of the two pack lists and the standard times of the item transitions.
class GMMainMenu : public kzGameMode {
public:
    enum Screen { SCREEN_NONE = 0, SCREEN_HOME = 1, SCREEN_PACKS = 2, SCREEN_LEVELS = 3, SCREEN_SETTINGS = 5 };

    static constexpr int MODE_ID = 1;
    static constexpr float BUTTON_APPEAR_TIME = 0.4f;
    static constexpr float BUTTON_LEAVE_TIME = 0.2f;
    // Quartic out and quartic in.
    static constexpr kzTweenType BUTTON_APPEAR_TWEEN = TWEEN_QUART_OUT;
    static constexpr kzTweenType BUTTON_LEAVE_TWEEN = TWEEN_QUART_IN;
    static constexpr float LEVEL_COUNTER_APPEARANCE_DELAY = 1.0f;
    static constexpr float ACHIEVEMENTS_APPEARANCE_DELAY = 1.3f;
    static constexpr float LEVEL_COUNTER_APPEARANCE_DURATION = 0.5f;
    // The level grid's width, in safe widths: its widest row (tiles, or a section's bars) keeps
    // a margin on both sides.
    static constexpr float LEVEL_GRID_WIDTH = 0.96f;
    // The pack list leaves room on its sides for the satellite or rocket that circles the planet
    // it is centred on, wherever in its row that planet sits.
    static constexpr float PACK_LIST_ORBIT_ROOM = 0.9f;
    // The comeback reminders: two and four days after the latest visit of the menu.
    static constexpr int COMEBACK_DELAY = 172800;
    static constexpr int COMEBACK2_DELAY = 345600;

    static inline Screen _entry_screen = SCREEN_NONE;
    static inline Pack* _relevent_pack = nullptr;
    static inline int _relevent_level_id = -1;
    // (0, 0) means none; they outlive the mode, so a return from a level finds the list again.
    static inline engine::Vec2 _pack_swipable_classic;
    static inline engine::Vec2 _pack_swipable_daily;

    GMMainMenu();
    ~GMMainMenu() override;
    GMMainMenu(const GMMainMenu&) = delete;
    GMMainMenu& operator=(const GMMainMenu&) = delete;

    // The live main menu, null when none exists.
    static GMMainMenu* Get() { return s_instance; }

    // A null pack changes only the screen.
    static void SetEntryPoint(Screen screen, Pack* pack, int level);
    static void AddUIEvent(const std::string& action);
    // Bring an item to its "onscreen" layout, or send it to its "offscreen" one.
    static void ShowNode(kzUILayoutable* item, bool instant, float delay = 0, float duration = BUTTON_APPEAR_TIME,
                         kzTweenType tween = BUTTON_APPEAR_TWEEN);
    static void HideNode(kzUILayoutable* item, bool instant, float duration = BUTTON_LEAVE_TIME,
                         kzTweenType tween = BUTTON_LEAVE_TWEEN);

    // Where "play" leads: the latest classic level when its board is saved, else the first open
    // level after it in the classic packs. False (empty id, level -1) when every later level is
    // done. A latest pack that is not classic, or a level outside its pack, starts the walk at
    // the first classic pack: saves and cloud copies come from outside and may be stale.
    static bool _GetNextPlayableLevel(SaveData& save, Packs& packs, std::string& packId, int& level);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    bool UICallback(const std::string& message) override;
    void OnResolutionChange() override;
    std::string GetName() const override { return "GMMainMenu"; }

    void SetPackSelectionScreen(bool daily);
    void SetLevelSelectionScreen(Pack* pack);
    // Taps on planets, tiles and list rows are ignored while the list follows a finger or glides.
    bool IsAnySwipeActive() const;
    void _SetScreen(Screen screen, bool instant);

    Screen GetOpenedScreen() const { return m_screen; }
    bool IsDaily() const { return m_daily; }
    kzSwipe& GetSwipe() { return m_swipe; }
    NavBar& GetNavBar() { return m_navBar; }
    engine::Node* GetRoot() const { return m_root; }
    const std::vector<kzUILayoutable*>& GetHomeItems() const { return m_homeItems; }
    Settings* GetSettings() const { return m_settings; }
    kzUILayoutableNode* GetContinueNode() const { return m_continue; }
    kzUILayoutableNode* GetLevelHeader() const { return m_levelHeader; }
    PackListNode* GetPackList() const { return m_packList; }
    LevelsNode* GetLevelGrid() const { return m_levelGrid; }

private:
    void _SetMainLayouts();
    void _SetHomeLayout();
    void _SetSettingsLayout();
    void _SetPackSelectionLayout();
    void _SetLevelSelectionLayout();
    void _SetupSwipe(engine::Node* node, bool topGap, float topMargin, float bottomMargin);
    void _AddHomeHeaderButtons(engine::Node* headerSprite, bool landscape);
    void _AddHomeCounter(engine::Node* headerSprite, bool landscape);
    void _AddHomePacks(float y, float height);
    void _CenterPack(const std::string& packId);
    void _CenterNextPack();
    void _CenterLevel();
    // Moves the swipe's node so that node's centre comes to that share of the safe height.
    void _BringToHeight(engine::Node* node, float share);
    void _SetNotification();
    void _RememberPackListPosition();
    bool _BackFromLevels();
    void _Play();
    // The navigation bar's width as a share of the safe width (landscape only).
    float _NavBarShare() const;
    static void _HideAll(const std::vector<kzUILayoutable*>& items, bool instant);
    static void _ShowAll(const std::vector<kzUILayoutable*>& items, bool instant);

    static inline GMMainMenu* s_instance = nullptr;

    engine::Node* m_root = nullptr;
    engine::Node* m_homeNode = nullptr;
    engine::Node* m_packsNode = nullptr;
    engine::Node* m_levelsNode = nullptr;
    engine::Node* m_settingsNode = nullptr;
    std::vector<kzUILayoutable*> m_homeItems;
    std::vector<kzUILayoutable*> m_packItems;
    std::vector<kzUILayoutable*> m_levelItems;
    std::vector<kzUILayoutable*> m_settingsItems;
    engine::Node* m_swipable = nullptr;
    kzUILayoutableNode* m_levelHeader = nullptr;
    PackListNode* m_packList = nullptr;
    LevelsNode* m_levelGrid = nullptr;
    Settings* m_settings = nullptr;
    kzUILayoutableNode* m_continue = nullptr;
    kzUILayoutableMenuItemSprite* m_achievementsButton = nullptr;
    kzUILayoutableMenuItemSprite* m_leaderboardsButton = nullptr;
    Screen m_screen = SCREEN_NONE;
    bool m_daily = false;
    float m_levelsTopMargin = 0;
    kzSwipe m_swipe;
    NavBar m_navBar;
};

/*
 * Runs the main menu as four screens under one root node: home, packs, levels and settings.
 * Install builds the nodes and opens the entry screen; after that _SetScreen changes screens,
 * hiding the old one's items, then showing the new one's and attaching the swipe. Each screen
 * keeps a list of items with an onscreen and an offscreen layout, and showing or hiding moves them
 * between the two. Home and settings are laid out ahead, packs and levels when they are entered.
 * Static hooks of PackNode and UI reach the menu through s_instance.
 */
#include "game/menu/GMMainMenu.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/app/ORV.h"
#include "game/menu/Background.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/LevelsNode.h"
#include "game/menu/LumarchNode.h"
#include "game/menu/PackListNode.h"
#include "game/menu/PackNode.h"
#include "game/menu/Settings.h"
#include "game/play/EOLNode.h"
#include "game/play/GMGame.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutable.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

namespace {

std::string Text(const std::string& id) { return kzLoc::GetText(id.c_str()); }

const engine::Size NO_SIZE(-1, -1);
// Tag of nodes that subtree boxes leave out (the home header's sliding counter and buttons).
constexpr int OUT_OF_BOXES_TAG = 102;

bool IsLandscape() {
    kzGraphics* graphics = kzGraphics::Get();
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

// A zero size when there is no graphics object, which is why callers test for a positive width or
// height before dividing by it.
engine::Size SafeSize() {
    kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr ? graphics->resolution : engine::Size();
}

engine::Vec2 SafeOrigin() {
    kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr ? graphics->origin : engine::Vec2();
}

// "onscreen" as given and "offscreen" the same moved by (dx, dy), for both orientations.
void AddOnOffLayouts(kzUILayoutable* item, kzUILayout* landscape, kzUILayout* portrait, float dx, float dy) {
    // The shift is in the units of Pos, shares of the safe area, so a dx of 1 is a whole width to
    // the right and a dy of -1 a whole height down.
    kzUILayout* landOff = landscape->Clone("offscreen");
    landOff->Pos = engine::Vec2(landOff->Pos.x + dx, landOff->Pos.y + dy);
    kzUILayout* portOff = portrait->Clone("offscreen");
    portOff->Pos = engine::Vec2(portOff->Pos.x + dx, portOff->Pos.y + dy);
    item->AddLayouts(landscape, portrait);
    item->AddLayouts(landOff, portOff);
}

// Slides a node in from the left by width after delay.
void SlideIn(engine::Node* node, float width, float delay) {
    // The current position is taken as the end point, so the node must already be placed. It then
    // jumps left by width and waits out the delay there.
    const engine::Vec2 target = node->getPosition();
    node->setPositionX(target.x - width);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        kzTween::Tween(engine::MoveTo::create(GMMainMenu::LEVEL_COUNTER_APPEARANCE_DURATION, target),
                       GMMainMenu::BUTTON_APPEAR_TWEEN)));
}

// Level states of a pack save.
constexpr int STATE_OPEN = 2;
constexpr int STATE_OPEN_SAVED = 4;
constexpr int STATE_DONE_SAVED = 5;

// A search from position 0 with rfind can match only at the start, so this is a plain prefix test.
bool IsDailyPlanetName(const std::string& name) { return name.rfind("pack:D-", 0) == 0; }

}  // namespace

GMMainMenu::GMMainMenu() : m_navBar(*this) {
    setName("GMMainMenu");
    AddManager(&m_navBar);
    // A second menu is reported but still takes over, so the hooks below serve the newest one.
    if (s_instance != nullptr) {
        kzLogError("already existing singleton");
    }
    s_instance = this;
    // The hooks are static and may be called at a time when this object is gone, so they look
    // s_instance up at each call instead of capturing this.
    PackNode::_is_swipe_active = [] { return s_instance != nullptr && s_instance->IsAnySwipeActive(); };
    UI::_is_list_dragged = PackNode::_is_swipe_active;
    PackNode::_open_level_selection = [](Pack* pack) {
        if (s_instance != nullptr) {
            s_instance->SetLevelSelectionScreen(pack);
        }
    };
}

GMMainMenu::~GMMainMenu() {
    // Only the menu that currently holds the hooks clears them. If a new menu was created before
    // this one is destroyed, the new one's hooks stay in place.
    if (s_instance == this) {
        s_instance = nullptr;
        PackNode::_is_swipe_active = nullptr;
        UI::_is_list_dragged = nullptr;
        PackNode::_open_level_selection = nullptr;
    }
}

void GMMainMenu::SetEntryPoint(Screen screen, Pack* pack, int level) {
    _entry_screen = screen;
    // Without a pack, the pack and level set earlier are kept. Install uses the entry screen once,
    // and _CenterLevel uses up the level.
    if (pack != nullptr) {
        _relevent_pack = pack;
        _relevent_level_id = level;
    }
}

void GMMainMenu::AddUIEvent(const std::string& action) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent(kzAnalytics::EventUI, kzAnalytics::ParamAction, action);
    }
}

void GMMainMenu::ShowNode(kzUILayoutable* item, bool instant, float delay, float duration, kzTweenType tween) {
    // An animated show leaves making the node visible to the tween, through its flag. The instant
    // one puts the node in place directly and ignores delay, duration and tween.
    if (!instant) {
        item->Tween("onscreen", duration, tween, delay, kzUILayoutable::TWEEN_PARAM_SHOW_FIRST);
        return;
    }
    item->GetNode()->setVisible(true);
    item->SetLayout("onscreen", false);
    item->ReLayout(true);
}

void GMMainMenu::HideNode(kzUILayoutable* item, bool instant, float duration, kzTweenType tween) {
    if (!instant) {
        item->Tween("offscreen", duration, tween, 0, kzUILayoutable::TWEEN_PARAM_HIDE_AT_END);
        return;
    }
    // A tween still running would go on moving the node after it has been put in its offscreen
    // place, so it is stopped first.
    item->GetNode()->stopAllActions();
    item->SetLayout("offscreen", false);
    item->GetNode()->setVisible(false);
    item->ReLayout(true);
}

// Finds where the player goes on, in three steps. With no known latest pack it is level 0 of the
// first classic pack; a latest level in one of the two _SAVED states is resumed; otherwise the
// classic packs are scanned for the next open level. On false, packId is empty and level is -1.
bool GMMainMenu::_GetNextPlayableLevel(SaveData& save, Packs& packs, std::string& packId, int& level) {
    packId.clear();
    level = -1;
    Pack* first = packs.GetClassicPack(0);
    if (first == nullptr) {
        return false;
    }
    Pack* latest = save.latestLevelPackId.empty() ? nullptr : packs.GetPack(save.latestLevelPackId);
    if (latest == nullptr) {
        packId = first->GetId();
        level = 0;
        return true;
    }
    int start = 0;
    int after = -1;
    const int latestLevel = save.latestLevelLevelId;
    // A daily pack has no place in the classic order, so start stays 0 and after stays -1, and the
    // scan covers the classic packs from their first level. A latest level outside its pack ends
    // the same way.
    if (latest->IsDaily()) {
        kzLogError("we should not save non classic packs");
    } else if (latestLevel >= 0 && latestLevel < latest->GetNbLevels()) {
        const int state = save.GetPackSave(latest)->GetLevelUnlockState(latestLevel);
        if (state == STATE_OPEN_SAVED || state == STATE_DONE_SAVED) {
            packId = latest->GetId();
            level = latestLevel;
            return true;
        }
        start = std::max(0, packs.GetOrderFromClassicPackId(latest->GetId()));
        after = latestLevel;
    } else {
        kzLogError("GMMainMenu: latest level %d outside pack %s", latestLevel, latest->GetId().c_str());
    }
    for (int p = start; p < packs.GetNbClassicPacks(); ++p) {
        Pack* pack = packs.GetClassicPack(p);
        PackSave* packSave = save.GetPackSave(pack);
        // The offset applies to the starting pack only. If the latest is level 7 of the pack at
        // order 2, the scan begins there at level 8 and goes on with order 3 at level 0; packs
        // before order 2 are not looked at.
        for (int l = p == start ? after + 1 : 0; l < pack->GetNbLevels(); ++l) {
            const int state = packSave->GetLevelUnlockState(l);
            if (state == STATE_OPEN || state == STATE_OPEN_SAVED) {
                packId = pack->GetId();
                level = l;
                return true;
            }
        }
    }
    return false;
}

void GMMainMenu::Install() {
    kzGameMode::Install();
    m_root = kzScenix::Node("main mainmenu");
    addChild(m_root);
    if (Background* background = Background::Get()) {
        background->GenerateBackground(Background::BG_SIMPLE, 0);
    }
    m_homeNode = kzScenix::Node("home_node");
    m_packsNode = kzScenix::Node("packs_node");
    m_levelsNode = kzScenix::Node("levels_node");
    m_settingsNode = kzScenix::Node("settings_node");
    for (engine::Node* screen : {m_homeNode, m_packsNode, m_levelsNode, m_settingsNode}) {
        m_root->addChild(screen);
    }
    // The layouts come first because _SetScreen shows the items they put in the lists. The entry
    // screen serves this one install: a later install without a new entry point opens home.
    _SetMainLayouts();
    _SetScreen(_entry_screen == SCREEN_NONE ? SCREEN_HOME : _entry_screen, false);
    _entry_screen = SCREEN_NONE;
    _SetNotification();
}

void GMMainMenu::Uninstall() {
    // The swipe works on a node under m_root, so it is disabled before that tree is taken away.
    m_swipe.Disable();
    kzGameMode::Uninstall();
    if (m_root != nullptr) {
        m_root->removeFromParent();
    }
    // These point into the tree just removed, so they must not be used until the next Install sets
    // them again. The item lists below are emptied for the same reason.
    m_root = m_homeNode = m_packsNode = m_levelsNode = m_settingsNode = m_swipable = nullptr;
    m_levelHeader = nullptr;
    m_levelGrid = nullptr;
    m_packList = nullptr;
    m_continue = nullptr;
    m_settings = nullptr;
    m_achievementsButton = m_leaderboardsButton = nullptr;
    m_homeItems.clear();
    m_packItems.clear();
    m_levelItems.clear();
    m_settingsItems.clear();
}

void GMMainMenu::Update(float dt) {
    kzGameMode::Update(dt);
    // Asked on each update, so a button appears or vanishes when its service changes its answer,
    // without a new layout.
    if (m_achievementsButton != nullptr) {
        kzAchievements* achievements = kzAchievements::Get();
        m_achievementsButton->setVisible(achievements != nullptr && achievements->IsSupported());
    }
    if (m_leaderboardsButton != nullptr) {
        kzLeaderboards* leaderboards = kzLeaderboards::Get();
        m_leaderboardsButton->setVisible(leaderboards != nullptr && leaderboards->IsSupported());
    }
}

void GMMainMenu::_SetNotification() {
    kzNotifications* notifications = kzNotifications::Get();
    if (notifications == nullptr) {
        return;
    }
    const std::string text = Text("notificationtext");
    notifications->Set("comeback", COMEBACK_DELAY, text, "", "");
    notifications->Set("comeback2", COMEBACK2_DELAY, text, "", "");
}

// The share of the safe width taken by the navigation bar: 120 pixels of 1000 give 0.12. Callers
// subtract it from 1 to lay content out beside the bar.
float GMMainMenu::_NavBarShare() const {
    const float width = SafeSize().width;
    return width > 0 ? static_cast<float>(m_navBar.GetWidthInPixels()) / width : 0;
}

void GMMainMenu::_SetMainLayouts() {
    // The bar goes first, since the home and settings layouts read its size. Their items are then
    // put offscreen at once, so that the next _SetScreen has a known place to move them from.
    m_navBar.Layout();
    _SetHomeLayout();
    _SetSettingsLayout();
    _HideAll(m_homeItems, true);
    _HideAll(m_settingsItems, true);
}

void GMMainMenu::_HideAll(const std::vector<kzUILayoutable*>& items, bool instant) {
    for (kzUILayoutable* item : items) {
        HideNode(item, instant, BUTTON_LEAVE_TIME, BUTTON_LEAVE_TWEEN);
    }
}

void GMMainMenu::_ShowAll(const std::vector<kzUILayoutable*>& items, bool instant) {
    for (kzUILayoutable* item : items) {
        ShowNode(item, instant, 0, BUTTON_APPEAR_TIME, BUTTON_APPEAR_TWEEN);
    }
}

void GMMainMenu::_SetHomeLayout() {
    m_homeNode->removeAllChildren();
    m_homeItems.clear();
    m_continue = nullptr;
    SaveData* save = SaveData::Main;
    // The old buttons went with the children removed above. Update tests these pointers, so they
    // must be null until new buttons exist.
    m_achievementsButton = m_leaderboardsButton = nullptr;
    const bool landscape = IsLandscape();

    kzUILayoutableNode* header = kzUILayoutableNode::create("header");
    engine::Sprite* headerSprite = engine::Sprite::createWithSpriteFrameName("home_title_bg.png");
    LumarchNode* title = LumarchNode::create();
    if (headerSprite != nullptr) {
        header->addChild(headerSprite);
        _AddHomeCounter(headerSprite, landscape);
        _AddHomeHeaderButtons(headerSprite, landscape);
        // In landscape the picture is made transparent but kept, because the counter and the
        // buttons are attached to it and placed relative to it.
        headerSprite->setOpacity(landscape ? 0 : 255);
    }

    engine::Sprite* subtitle = engine::Sprite::createWithSpriteFrameName("home_subtitle.png");
    kzUILayoutableNode* subtitleNode = nullptr;
    if (subtitle != nullptr) {
        subtitle->setScale(0.4f);
        // Landscape gives the subtitle a node and layouts of its own; in portrait it sits on the
        // header picture and moves with it.
        if (landscape) {
            subtitleNode = kzUILayoutableNode::create("gal_puz_lay");
            subtitleNode->addChild(subtitle);
        } else if (headerSprite != nullptr) {
            kzScenix::PlaceRelative(headerSprite, subtitle, engine::Vec2(0.5f, 0.29f));
        }
    }

    // The header picture once fitted to the safe width, as a share of the safe height.
    const engine::Size safe = SafeSize();
    float u = 0;
    if (headerSprite != nullptr && safe.height > 0 && headerSprite->getContentSize().width > 0) {
        const engine::Size s = headerSprite->getContentSize();
        u = s.height * safe.width / s.width / safe.height;
    }
    // The height of the header's top edge. A header taller than 0.65 of the screen is pushed past
    // the top so that its lower edge stays at 0.35: with u at 0.8, t is 1.15 and the lower edge is
    // 1.15 - 0.8 = 0.35.
    const float t = u <= 0.65f ? 1.0f : u + 0.35f;
    if (landscape) {
        AddOnOffLayouts(header, kzUILayout::create("onscreen", {0.25f, 1.0f}, {0.5f, 1.0f}, {0.5f, -1}, NO_SIZE),
                        kzUILayout::create("onscreen", {0.5f, t}, {0.5f, 1.0f}, {1.0f, -1}, NO_SIZE), -0.5f, 0);
    } else {
        AddOnOffLayouts(header, kzUILayout::create("onscreen", {0.25f, 1.0f}, {0.5f, 1.0f}, {0.5f, -1}, NO_SIZE),
                        kzUILayout::create("onscreen", {0.5f, t}, {0.5f, 1.0f}, {1.0f, -1}, NO_SIZE), 0, 0.75f);
    }
    m_homeNode->addChild(header);
    m_homeItems.push_back(header);
    if (title != nullptr) {
        AddOnOffLayouts(title,
                        kzUILayout::create("onscreen", {0.5f, 0.98f}, {0.5f, 1.0f}, {0.75f, -1}, {-1, 0.15f}),
                        kzUILayout::create("onscreen", {0.5f, 1.0f}, {0.5f, 1.3f}, {0.75f, -1}, NO_SIZE), 0, 0.5f);
        m_homeNode->addChild(title);
        m_homeItems.push_back(title);
    }
    // Below the header the content is stacked with equal gaps in portrait: the continue button's
    // room (w high), then the packs (y high), then the navigation bar.
    const float w = landscape ? 0.09f : 0.06f;
    const float y = landscape ? 0.48f : 0.35f;
    const float p = t - 0.735f * u;
    const float n = safe.height > 0 ? static_cast<float>(m_navBar.GetHeightInPixels()) / safe.height : 0;
    // One of the three equal gaps. With u 0.4, t 1 and a bar of 0.1, p is 0.706 and v is (0.706 -
    // 0.1 - 0.06 - 0.35) / 3, about 0.065. The button is then centred near 0.611 and the packs
    // near 0.340, whose lower edge lies one gap above the bar.
    const float v = (p - n - w - y) / 3;
    if (subtitleNode != nullptr) {
        kzUILayout* on = kzUILayout::create("onscreen", {0.5f, 0.795f}, {0.5f, 0.5f}, {-1, 0.07f}, {0.4f, -1});
        kzUILayout* off = kzUILayout::create("offscreen", {0.5f, 1.0f}, {0.5f, 0.5f}, {-1, 0.07f}, {0.4f, -1}, 0, 0);
        subtitleNode->AddLayout(on, ORIENTATION_BOTH);
        subtitleNode->AddLayout(off, ORIENTATION_BOTH);
        m_homeNode->addChild(subtitleNode);
        m_homeItems.push_back(subtitleNode);
    }
    // The button sends the same "play" message that UICallback answers with _Play. Its text
    // changes once a level has been completed.
    m_continue = EOLNode::ContinueNode(
        [] {
            if (kzUI* ui = kzUI::Get()) {
                ui->UICallback("play", ADVANCE);
            }
        },
        save != nullptr && save->CompletedAtLeastOneLevel() ? "continue" : "play");
    if (m_continue != nullptr) {
        // Landscape hangs the button's top edge at 0.71 instead of using the gaps: with w 0.09 its
        // centre is 0.665 and its lower edge 0.62. The packs are centred in the room below that,
        // at 0.31.
        kzUILayout* on = kzUILayout::create("onscreen", {0.5f, landscape ? 0.71f - w / 2 : p - v - w / 2}, {0.5f, 0.5f},
                                            {0.35f, -1}, {-1, w});
        AddOnOffLayouts(m_continue, on, on->Clone(), 0, 1.0f);
        m_homeNode->addChild(m_continue);
        m_homeItems.push_back(m_continue);
    }
    _AddHomePacks(landscape ? (0.71f - w) * 0.5f : p - w - 2 * v - y / 2, y);
}

void GMMainMenu::_AddHomeCounter(engine::Node* headerSprite, bool landscape) {
    LevelCounterNode* counter = LevelCounterNode::create();
    if (counter == nullptr) {
        return;
    }
    counter->setName("level_counter");
    counter->setScale(0.5f);
    counter->setTag(OUT_OF_BOXES_TAG);
    if (SaveData* save = SaveData::Main) {
        counter->SetCompletedLevels(save->GetNbCompletedLevels(true, -1) + save->GetNbCompletedLevels(false, -1));
    }
    kzScenix::PlaceRelative(headerSprite, counter, landscape ? engine::Vec2(0.1f, 0.825f) : engine::Vec2(0.07f, 0.475f));
    // The counter starts one icon width to the left; without an icon the distance is 0 and it
    // stays where it is.
    const float iconWidth = counter->GetIcon() != nullptr ? counter->GetIcon()->getContentSize().width : 0;
    SlideIn(counter, iconWidth, LEVEL_COUNTER_APPEARANCE_DELAY);
}

void GMMainMenu::_AddHomePacks(float y, float height) {
    std::vector<Pack*> list;
    Packs* packs = Packs::Get();
    SaveData* save = SaveData::Main;
    if (packs == nullptr || save == nullptr) {
        return;
    }
    std::string packId;
    int level = -1;
    if (!_GetNextPlayableLevel(*save, *packs, packId, level)) {
        // With nothing left to play, the pack of the latest level is shown, or the first classic
        // pack if that one is unknown too.
        packId = save->latestLevelPackId;
    }
    Pack* first = packId.empty() ? nullptr : packs->GetPack(packId);
    first = first != nullptr ? first : packs->GetClassicPack(0);
    if (first == nullptr) {
        return;
    }
    list.push_back(first);
    const bool played = save->CompletedAtLeastOneLevel();
    // Today's daily pack joins the list only once a level has been completed, so a new player sees
    // a single planet here.
    const std::vector<Pack*> today = played ? packs->GetDailyPacks(0) : std::vector<Pack*>();
    if (!today.empty()) {
        list.push_back(today.front());
    }
    kzUILayoutableNode* data = kzUILayoutableNode::create("home_data");
    PackListNode* planets = PackListNode::create(list, true, false);
    if (planets == nullptr) {
        return;
    }
    data->addChild(planets);
    if (PackNode* planet = planets->GetPackNode(first->GetId())) {
        planet->ShowSatellite(true);
    }
    if (!today.empty()) {
        if (PackNode* planet = planets->GetPackNode(today.front()->GetId())) {
            planet->ShowRocket(true);
        }
    }
    kzUILayout* on = kzUILayout::create("onscreen", {0.5f, y}, {0.5f, 0.5f}, {1.0f, -1}, {-1, height});
    AddOnOffLayouts(data, on, on->Clone(), 0, -1.0f);
    m_homeNode->addChild(data);
    m_homeItems.push_back(data);
}

void GMMainMenu::_AddHomeHeaderButtons(engine::Node* headerSprite, bool landscape) {
    engine::Node* lead = kzScenix::Node("achievements_lead");
    lead->setTag(OUT_OF_BOXES_TAG);
    kzUILayoutableMenu* menu = kzUI::CreateMenu(lead, "ach_lead_menu");
    m_achievementsButton = UI::CreateButtonIcon(
        menu, "button_ach_gp",
        [] {
            kzAchievements* achievements = kzAchievements::Get();
            // The service's own screen needs a connection; without one, either button opens the
            // app's GetCloudAchUI instead.
            if (achievements != nullptr && achievements->IsConnected()) {
                achievements->OpenUI();
            } else if (ORV* app = ORV::Get()) {
                app->GetCloudAchUI().Open();
            }
        },
        BUTTON);
    m_leaderboardsButton = UI::CreateButtonIcon(
        menu, "button_leaderboards",
        [] {
            kzLeaderboards* leaderboards = kzLeaderboards::Get();
            if (leaderboards != nullptr && leaderboards->IsConnected()) {
                leaderboards->OpenUI();
            } else if (ORV* app = ORV::Get()) {
                app->GetCloudAchUI().Open();
            }
        },
        BUTTON);
    // Raised by its own height so that it stands above the achievements button instead of covering
    // it.
    m_leaderboardsButton->setPositionY(m_leaderboardsButton->getContentSize().height);
    kzScenix::PlaceRelative(headerSprite, lead, landscape ? engine::Vec2(0.1f, 0.555f) : engine::Vec2(0.07f, 0.205f));
    SlideIn(lead, m_achievementsButton->getContentSize().width, ACHIEVEMENTS_APPEARANCE_DELAY);
}

void GMMainMenu::_SetSettingsLayout() {
    m_settingsNode->removeAllChildren();
    // The swipe moves this node itself, so an offset left by scrolling is cleared before the new
    // layout.
    m_settingsNode->setPosition(0, 0);
    m_settingsItems.clear();
    m_settings = Settings::create();
    if (m_settings == nullptr) {
        return;
    }
    const float nb = _NavBarShare();
    // With a bar share of 0.12 the panel is centred at 0.44 with a width of 0.85, in the room
    // beside the bar. Its offscreen place is one width further right.
    kzUILayout* on = kzUILayout::create("onscreen", {(1 - nb) * 0.5f, 0.5f}, {0.5f, 1.0f}, {1 - nb - 0.03f, -1}, NO_SIZE);
    kzUILayout* off = on->Clone("offscreen");
    off->Pos.x += 1;
    m_settings->AddLayout(on, ORIENTATION_BOTH);
    m_settings->AddLayout(off, ORIENTATION_BOTH);
    m_settingsNode->addChild(m_settings);
    m_settingsItems.push_back(m_settings);
}

void GMMainMenu::_RememberPackListPosition() {
    if (m_swipe.node == nullptr) {
        return;
    }
    // The kind of list is read from the first planet's name and not from m_daily, because
    // SetPackSelectionScreen has already set m_daily for the list about to open when this runs.
    bool daily = false;
    if (m_swipable != nullptr && !m_swipable->getChildren().empty()) {
        engine::Node* list = m_swipable->getChildren().front();
        daily = !list->getChildren().empty() && IsDailyPlanetName(list->getChildren().front()->getName());
    }
    (daily ? _pack_swipable_daily : _pack_swipable_classic) = m_swipe.GetSwipablePosition();
}

void GMMainMenu::_SetScreen(Screen screen, bool instant) {
    // The old screen is left first. The pack list's scroll position has to be stored before
    // m_swipe.Disable below, as it is read from the swipe.
    switch (m_screen) {
        case SCREEN_HOME: _HideAll(m_homeItems, instant); break;
        case SCREEN_PACKS:
            _RememberPackListPosition();
            _HideAll(m_packItems, instant);
            break;
        case SCREEN_LEVELS: _HideAll(m_levelItems, instant); break;
        case SCREEN_SETTINGS: _HideAll(m_settingsItems, instant); break;
        case SCREEN_NONE: break;
        default: kzLogError("unhandled screen"); break;
    }
    m_screen = screen;
    m_swipe.Disable();
    switch (screen) {
        case SCREEN_HOME:
            m_navBar.Show(1.2f);
            _ShowAll(m_homeItems, instant);
            EOLNode::AnimateContinueNode(m_continue, 0.2f, 0.5f);
            break;
        case SCREEN_PACKS: {
            // Read after the old screen was left, so that rebuilding the pack screen in place, as
            // after a resolution change, picks up the position stored a moment ago.
            const engine::Vec2 remembered = m_daily ? _pack_swipable_daily : _pack_swipable_classic;
            m_navBar.Show(0);
            _SetPackSelectionLayout();
            _ShowAll(m_packItems, instant);
            _SetupSwipe(m_swipable, true, 0, -1);
            // A zero vector stands for no stored position. A stored one is brought back into
            // bounds, since the list or the screen may have changed size meanwhile. With none
            // stored, the classic list centres the next pack and the daily list stays at its top.
            if (remembered != engine::Vec2()) {
                if (m_swipe.node != nullptr) {
                    m_swipe.SetSwipablePosition(remembered);
                    m_swipe.EnsureSwipableIsInBounds();
                }
            } else if (!m_daily) {
                _CenterNextPack();
            }
            break;
        }
        case SCREEN_LEVELS:
            // The level screen hides the bar, hence the bottom margin of 0 below. The -1 passed
            // for packs and settings makes _SetupSwipe use the bar's height.
            m_navBar.Hide();
            _SetLevelSelectionLayout();
            if (m_levelGrid != nullptr) {
                // The swipe must be set up before _CenterLevel, which scrolls through it and would
                // otherwise find no node to move.
                _SetupSwipe(m_levelGrid, true, m_levelsTopMargin, 0);
                _CenterLevel();
            }
            _ShowAll(m_levelItems, instant);
            break;
        case SCREEN_SETTINGS:
            _ShowAll(m_settingsItems, instant);
            _SetupSwipe(m_settingsNode, true, 0, -1);
            break;
        default: break;
    }
}

void GMMainMenu::_SetupSwipe(engine::Node* node, bool topGap, float topMargin, float bottomMargin) {
    m_swipe.Disable();
    if (node == nullptr) {
        return;
    }
    // Measured with the node back at zero; otherwise an earlier scroll offset would be counted in
    // the box.
    node->setPosition(0, 0);
    engine::Rect box;
    kzScenix::ComputeBoundingBoxRecursively(node, box, true);
    const float h = SafeSize().height;
    if (h <= 0) {
        return;
    }
    if (bottomMargin == -1) {
        bottomMargin = static_cast<float>(m_navBar.GetHeightInPixels()) / h;
    }
    const engine::Rect area(0, bottomMargin, 1 - _NavBarShare(), 1 - bottomMargin - topMargin);
    const float originY = SafeOrigin().y;
    // c puts the content's top at the top of the area and g puts its bottom at the lower margin.
    // With h 1000, origin 0, a gap of 20, a bottom margin of 0.1 and a box from -500 to 900, c is
    // 80 and g is 600: 1400 of content in 880 of room scrolls by 520. When g is not above c the
    // content fits and stays at c without a swipe.
    const float c = originY + (1 - topMargin) * h - (topGap ? 0.02f * h : 0) - box.getMaxY();
    const float g = originY + bottomMargin * h - box.getMinY();
    node->setPositionY(c);
    if (g > c) {
        m_swipe.Init(area, node, engine::Vec2(0, c), engine::Vec2(0, g), true, 0);
    }
}

void GMMainMenu::_SetPackSelectionLayout() {
    m_packsNode->removeAllChildren();
    m_packsNode->setPosition(0, 0);
    m_packItems.clear();
    m_packList = nullptr;
    Packs* packs = Packs::Get();
    std::vector<Pack*> list;
    if (packs != nullptr && m_daily) {
        // Takes the first pack of each day. A day without packs is skipped, so the list can be
        // shorter than DAYS_SHOWN.
        for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
            const std::vector<Pack*> day = packs->GetDailyPacks(k);
            if (!day.empty()) {
                list.push_back(day.front());
            }
        }
    } else if (packs != nullptr) {
        for (int i = 0; i < packs->GetNbClassicPacks(); ++i) {
            list.push_back(packs->GetClassicPack(i));
        }
    }
    m_swipable = kzScenix::Node("swipable");
    m_packList = PackListNode::create(list, false, true);
    if (m_packList != nullptr) {
        kzUILayout* on = m_packList->SetLayout("onscreen", false);
        const float nb = _NavBarShare();
        if (on != nullptr) {
            // The list's own layout assumes nothing about the bar, so its width and centre are
            // changed here to the room beside it, less a margin of 0.03.
            on->IdealSize.width = (1 - nb - 0.03f) * PACK_LIST_ORBIT_ROOM;
            on->Pos.x = (1 - nb) * 0.5f;
        }
        m_swipable->addChild(m_packList);
        m_packItems.push_back(m_packList);
    }
    m_packsNode->addChild(m_swipable, 13);
}

void GMMainMenu::_CenterPack(const std::string& packId) {
    if (m_screen != SCREEN_PACKS) {
        kzLogError("invalid screen");
    }
    PackNode* planet = m_packList != nullptr ? m_packList->GetPackNode(packId) : nullptr;
    if (planet == nullptr) {
        return;
    }
    // Either the satellite or the rocket is shown, chosen by the lowest bit of a draw; without a
    // random generator it is the rocket.
    const bool satellite = kzRandom::Global != nullptr && (kzRandom::Global->ExtractNumber() & 1) != 0;
    planet->ShowSatellite(satellite);
    planet->ShowRocket(!satellite);
    _BringToHeight(planet, 2.0f / 3.0f);
}

void GMMainMenu::_BringToHeight(engine::Node* node, float share) {
    if (m_swipe.node == nullptr) {
        return;
    }
    // Scrolls by the distance between the node's centre and the wanted height. A centre at 300 on
    // a screen 1000 high with share 0.5 moves the list up by 200. The bounds are applied
    // afterwards, so a node near either end of the list may stop short of that height.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const float target = SafeOrigin().y + share * SafeSize().height;
    const engine::Vec2 at = m_swipe.GetSwipablePosition();
    m_swipe.SetSwipablePosition(engine::Vec2(at.x, at.y + target - centre.y));
    m_swipe.EnsureSwipableIsInBounds();
}

void GMMainMenu::_SetLevelSelectionLayout() {
    m_levelsNode->removeAllChildren();
    m_levelItems.clear();
    // Cleared before the early returns, because _SetScreen tests m_levelGrid and must not attach a
    // swipe to a grid that was just removed.
    m_levelHeader = nullptr;
    m_levelGrid = nullptr;
    Pack* pack = _relevent_pack;
    if (pack == nullptr) {
        kzLogError("GMMainMenu: no pack for the level screen");
        return;
    }
    const bool landscape = IsLandscape();
    if (PackNode* planet = PackNode::create(pack, PN_PLANET)) {
        planet->SetOpacity(100);
        kzUILayout* on = kzUILayout::create("onscreen", {0.5f, 0.95f}, {0.5f, 1.0f}, {1.05f, -1}, {-1, 1.0f});
        AddOnOffLayouts(planet, on, on->Clone(), 1, 0);
        m_levelsNode->addChild(planet);
        m_levelItems.push_back(planet);
    }
    kzUILayoutableNode* header = kzUILayoutableNode::create("levels_header");
    engine::Sprite* headerSprite =
        engine::Sprite::createWithSpriteFrameName(landscape ? "levels_header_horiz.png" : "levels_header.png");
    if (headerSprite == nullptr) {
        return;
    }
    header->addChild(headerSprite);
    // Moves the picture by half its size so that its lower left corner meets the header's origin
    // and it fills the content size set next.
    headerSprite->setPosition(headerSprite->getContentSize().width / 2, headerSprite->getContentSize().height / 2);
    header->setContentSize(headerSprite->getContentSize());

    SaveData* save = SaveData::Main;
    const int total = pack->GetNbLevels();
    const int done = save != nullptr ? save->GetPackSave(pack)->ComputeNbCompletedLevels() : 0;
    engine::Sprite* barSprite = engine::Sprite::createWithSpriteFrameName(
        landscape ? "levels_header_progress_horiz.png" : "levels_header_progress.png");
    if (barSprite != nullptr) {
        engine::ProgressTimer* bar = engine::ProgressTimer::create(barSprite);
        bar->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at the left and a change along x alone make the bar fill from left to right;
        // 5 of 20 levels show as 25 percent.
        bar->setMidpoint(engine::Vec2(0, 0.5f));
        bar->setBarChangeRate(engine::Vec2(1, 0));
        bar->setColor(engine::Color3B(93, 89, 76));
        // An empty pack has nothing to divide by: its bar stays empty.
        bar->setPercentage(total > 0 ? static_cast<float>(done) * 100.0f / static_cast<float>(total) : 0.0f);
        kzScenix::PlaceRelative(headerSprite, bar, engine::Vec2(0.5f, 0.5f));
    }
    int nameFont = 0;
    const std::string name = pack->GetNameAndFont(&nameFont);
    if (kzUILayoutableScale9Sprite* box = UI::CreateBoxHeader(name, UI::FontOfIndex(nameFont), "box_header.png")) {
        kzScenix::PlaceRelative(headerSprite, box, engine::Vec2(0.5f, 0.580645f));
    }
    if (kzLabel* doneLabel = kzLabel::createWithBMFont(UI::NumbersFont(), std::to_string(done))) {
        doneLabel->setScale(0.6f);
        doneLabel->setColor(engine::Color3B(255, 213, 0));
        // The done count is anchored at its right end and the total at its left, so longer numbers
        // grow outward and the gap between the two stays the same.
        doneLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        kzScenix::PlaceRelative(headerSprite, doneLabel, engine::Vec2(landscape ? 0.945f : 0.9f, 0.43f));
    }
    if (kzLabel* totalLabel = kzLabel::createWithBMFont(UI::NumbersFont(), std::to_string(total))) {
        totalLabel->setScale(0.44f);
        totalLabel->setColor(engine::Color3B(186, 178, 151));
        totalLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        kzScenix::PlaceRelative(headerSprite, totalLabel, engine::Vec2(landscape ? 0.97f : 0.93f, 0.43f));
    }
    kzUILayoutableMenu* back = kzUI::CreateMenu(nullptr, "back");
    UI::CreateButtonIcon(back, "button_back", "back_from_ls", BACK);
    kzScenix::PlaceRelative(headerSprite, back, engine::Vec2(landscape ? 0.04f : 0.07f, 0.580645f));

    kzUILayout* on = kzUILayout::create("onscreen", {0.5f, 1.0f}, {0.5f, 1.0f}, {1.0f, -1}, {-1, 0.23f});
    AddOnOffLayouts(header, on, on->Clone(), 1, 0);
    m_levelsNode->addChild(header, 12);
    m_levelItems.push_back(header);
    m_levelHeader = header;
    const engine::Size safe = SafeSize();
    const engine::Size size = headerSprite->getContentSize();
    // The header's height as a share of the screen once it is as wide as the safe area: 1000 by
    // 230 on a screen of 1000 by 2000 gives 0.115. _SetupSwipe uses it to start the grid below the
    // header.
    m_levelsTopMargin = safe.height > 0 && size.width > 0 ? size.height * (safe.width / size.width) / safe.height : 0;
    m_levelGrid = LevelsNode::create(pack);
    if (m_levelGrid != nullptr) {
        kzUILayout* grid = kzUILayout::create("onscreen", {0.5f, 0.5f}, {0.5f, 1.0f}, {LEVEL_GRID_WIDTH, -1}, NO_SIZE,
                                              kzUILayout::KEEP_Y);
        kzUILayout* gridLandscape = grid->Clone();
        gridLandscape->Pos.y = 0.76f;
        gridLandscape->MaxSize.height = 0.71f;
        AddOnOffLayouts(m_levelGrid, gridLandscape, grid, 1, 0);
        m_levelsNode->addChild(m_levelGrid, 11);
        m_levelItems.push_back(m_levelGrid);
    }
    // The new items are put offscreen at once, so that the _ShowAll that follows in _SetScreen has
    // them slide in from the right.
    _HideAll(m_levelItems, true);
}

void GMMainMenu::_CenterNextPack() {
    std::string packId;
    int level = -1;
    // If nothing is playable, the list keeps the top position that _SetupSwipe gave it.
    Packs* packs = Packs::Get();
    if (SaveData::Main != nullptr && packs != nullptr &&
        _GetNextPlayableLevel(*SaveData::Main, *packs, packId, level)) {
        _CenterPack(packId);
    }
}

void GMMainMenu::_CenterLevel() {
    if (m_screen != SCREEN_LEVELS) {
        kzLogError("invalid screen");
    }
    Pack* pack = _relevent_pack;
    if (m_levelGrid == nullptr || pack == nullptr) {
        return;
    }
    int level = _relevent_level_id;
    // A level given to SetEntryPoint is used once and then reset to -1. Otherwise the first level
    // whose state is not 3 is centred: with states 3, 3, 2 that is level 2. If all are 3, or there
    // is no save, it is the last level.
    if (level != -1) {
        _relevent_level_id = -1;
    } else {
        PackSave* save = SaveData::Main != nullptr ? SaveData::Main->GetPackSave(pack) : nullptr;
        level = pack->GetNbLevels() - 1;
        for (int i = 0; save != nullptr && i < pack->GetNbLevels(); ++i) {
            if (save->GetLevelUnlockState(i) != 3) {
                level = i;
                break;
            }
        }
    }
    if (engine::Node* tile = m_levelGrid->GetLevelNode(level)) {
        _BringToHeight(tile, 0.5f);
    }
}

void GMMainMenu::SetPackSelectionScreen(bool daily) {
    // Set first, because _SetScreen reads it to choose between the daily and the classic list.
    m_daily = daily;
    _SetScreen(SCREEN_PACKS, false);
}

void GMMainMenu::SetLevelSelectionScreen(Pack* pack) {
    _relevent_pack = pack;
    _SetScreen(SCREEN_LEVELS, false);
}

// A tap meant to stop a gliding list must not open what lies under the finger either.
bool GMMainMenu::IsAnySwipeActive() const {
    return m_swipe.state == just_active || m_swipe.state == active || m_swipe.state == launched;
}

bool GMMainMenu::_BackFromLevels() {
    // Goes back to the list the pack belongs to, whichever of the two was shown last.
    m_daily = _relevent_pack != nullptr && _relevent_pack->IsDaily();
    _SetScreen(SCREEN_PACKS, false);
    AddUIEvent("back_from_ls");
    return true;
}

void GMMainMenu::_Play() {
    std::string packId;
    int level = -1;
    Packs* packs = Packs::Get();
    if (SaveData::Main != nullptr && packs != nullptr &&
        _GetNextPlayableLevel(*SaveData::Main, *packs, packId, level)) {
        GMGame::LoadGameWithLevel(packId, level);
        return;
    }
    // Reached when no level can be found to play; the player is then offered the classic pack
    // list.
    m_daily = false;
    _SetScreen(SCREEN_PACKS, false);
}

bool GMMainMenu::UICallback(const std::string& message) {
    if (message == "kzgame:back") {
        // Back leads from the levels to the pack list. On the other screens it asks about
        // quitting, provided the game allows it and button layer 0 is current. The message counts
        // as handled even when no popup was shown.
        if (m_screen == SCREEN_LEVELS) {
            return _BackFromLevels();
        }
        kzGame* game = kzGame::Get();
        kzButtonLayerSelector* selector = kzButtonLayerSelector::Get();
        kzUI* ui = kzUI::Get();
        if (game != nullptr && game->CanQuit() && (selector == nullptr || selector->currentLayer == 0) &&
            ui != nullptr) {
            ui->ShowQuitPopup();
        }
        return true;
    }
    // The prefix is cut off before passing the message on, so settings:abc reaches Settings as
    // abc, and the answer returned is that of Settings.
    static const std::string SETTINGS_PREFIX = "settings:";
    if (message.rfind(SETTINGS_PREFIX, 0) == 0) {
        return Settings::UICallback(message.substr(SETTINGS_PREFIX.size()));
    }
    if (message == "play") {
        _Play();
        return true;
    }
    if (message == "back_from_ls") {
        return _BackFromLevels();
    }
    return false;
}

void GMMainMenu::OnResolutionChange() {
    if (Background* background = Background::Get()) {
        background->GenerateBackground(Background::BG_SIMPLE, 0);
    }
    if (m_root == nullptr) {
        return;
    }
    // Home and settings are rebuilt here; packs and levels are rebuilt by _SetScreen if one of
    // them is current. Entering the same screen again with instant set places its items without
    // tweens and, for packs, restores the scroll position.
    _SetMainLayouts();
    _SetScreen(m_screen, true);
}

/*
 * Builds and drives the main menu's navigation bar: a stretched background that takes taps, four
 * buttons and a tooltip for the pressed one. Install creates the nodes, Layout places them and
 * defines the "onscreen" and "offscreen" layouts that Show and Hide move between, and Update
 * refreshes highlight and tooltip. Presses only ask the menu for another screen; the highlight is
 * then derived from the screen the menu reports. The wanted visibility is kept in m_shown, apart
 * from the nodes, so a new layout can restore it.
 */
#include "game/menu/NavBar.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Sprite.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutHelpers.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

namespace {

std::string Text(const std::string& id) { return kzLoc::GetText(id.c_str()); }

bool IsLandscape() {
    kzGraphics* graphics = kzGraphics::Get();
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

engine::Size SafeSize() {
    kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr ? graphics->resolution : engine::Size();
}

}  // namespace

NavBar::NavBar(GMMainMenu& menu) : m_menu(menu) {}

void NavBar::Install() {
    kzManager::Install();
    m_node = kzUILayoutableNode::create("nav_bar");
    m_menu.addChild(m_node, Z_ORDER);

    kzUILayoutableMenu* stealer = kzUI::CreateMenu(m_node, "navbar_input_stealer");
    m_background = engine::Sprite::createWithSpriteFrameName("navbar_bg.png");
    if (m_background != nullptr) {
        m_background->setName("NavBar::_bg");
        // Taps on the bar between its buttons must not reach the screen below; those on the
        // glow above its rim belong to what lies under the glow.
        kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::create(m_background, nullptr, nullptr);
        const engine::Size slice = m_background->getContentSize();
        // Shrinks the touch area to the lower share of the slice. With a share of 0.8 and a height
        // of 100 it is 80 high and is moved down by 10, so it spans -50 to 30 of a slice that
        // reaches from -50 to 50.
        item->setContentSize(engine::Size(slice.width, slice.height * DRAWN_BAR_SHARE));
        // Centred on its lower part, so that the whole slice is drawn where it always was.
        item->setPositionY(-slice.height * (1 - DRAWN_BAR_SHARE) / 2);
        stealer->addChild(item);
    }
    m_backgroundMenu = stealer;
    m_menuNode = kzUI::CreateMenu(m_node, "nb_menu");
    m_items.clear();
    // The order is a contract: _SelectedIndex returns positions in this list, and Layout places
    // the buttons in this sequence.
    _AddItem("home", "mainmenu", &NavBar::_PressHome);
    _AddItem("classic", "classic_packs", &NavBar::_PressClassic);
    _AddItem("daily", "daily_packs", &NavBar::_PressDaily);
    _AddItem("settings", "settings", &NavBar::_PressSettings);
}

void NavBar::_AddItem(const std::string& name, const std::string& tooltip, void (NavBar::*press)()) {
    // The press is a member function pointer, called on this bar, so the bar must exist for as
    // long as its buttons can be tapped.
    kzUILayoutableMenuItemSprite* item =
        UI::CreateButtonIcon(m_menuNode, "navbar_" + name, [this, press] { (this->*press)(); }, BUTTON);
    m_items.push_back(NavBarItem{item, tooltip});
}

void NavBar::Uninstall() {
    kzManager::Uninstall();
    if (m_node != nullptr) {
        m_node->removeFromParent();
    }
    // The other pointers refer to nodes below the removed one, so all are cleared together.
    // Layout, Show, Hide and the size getters test for null and then do nothing or return 0.
    m_node = nullptr;
    m_backgroundMenu = nullptr;
    m_background = nullptr;
    m_menuNode = nullptr;
    m_tooltip = nullptr;
    m_tooltipItem = nullptr;
    m_items.clear();
}

void NavBar::Update(float) {
    // The selection goes first, because the tooltip skips a button that is marked as selected.
    _RefreshSelection();
    _RefreshTooltip();
}

void NavBar::Layout() {
    if (m_node == nullptr || m_background == nullptr) {
        return;
    }
    const engine::Size bg = m_background->getContentSize();
    const bool landscape = IsLandscape();
    // The content size does not include this scale, which is why the bar's length is written as
    // bg.width * STRETCH throughout.
    m_backgroundMenu->setScaleX(STRETCH);
    m_backgroundMenu->setRotation(landscape ? -90.0f : 0.0f);
    m_backgroundMenu->setPosition(landscape ? engine::Vec2(bg.height * 0.15f, bg.width * STRETCH / 2)
                                            : engine::Vec2(bg.width * STRETCH / 2, bg.height * 0.5f));
    const int n = static_cast<int>(m_items.size());
    for (int k = 0; k < n; ++k) {
        kzUILayoutableMenuItemSprite* item = m_items[k].item;
        const float first = m_items.front().item->getContentSize().width;
        // Home comes first: at the left in portrait, at the top in landscape.
        const float c = kzUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(bg.width * STRETCH, first, 0.2f, n,
                                                                                   landscape ? n - 1 - k : k);
        // c is the place along the bar, used upwards in landscape and across in portrait. With
        // four buttons in landscape, home takes slot 3 and settings slot 0.
        item->setPosition(landscape ? engine::Vec2(-0.07f * bg.height, c) : engine::Vec2(c, bg.height * 1.45f * 0.47f));
    }
    // Layout can run more than once, so the earlier set is dropped before layouts of the same
    // names are added.
    m_node->RemoveLayouts();
    const engine::Size none(-1, -1);
    kzUILayout* landOn = kzUILayout::create("onscreen", {1.0f, 0.0f}, {1.15f, 0.0f}, {-1, 1.0f}, none);
    kzUILayout* landOff = kzUILayout::create("offscreen", {1.0f, 0.0f}, {-0.45f, 0.0f}, {-1, 1.0f}, none);
    kzUILayout* portOn = kzUILayout::create("onscreen", {0.0f, 0.0f}, {0.0f, 0.45f}, {1.0f, -1}, none);
    kzUILayout* portOff = kzUILayout::create("offscreen", {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, -1}, none);
    // Each call pairs a landscape and a portrait layout under one name, so Show and Hide need not
    // know the orientation.
    m_node->AddLayouts(landOff, portOff);
    m_node->AddLayouts(landOn, portOn);
    // Follows m_shown, so laying out a hidden bar again does not bring it into view.
    m_node->SetLayout(m_shown ? "onscreen" : "offscreen", false);
    m_node->ReLayout(true);
}

void NavBar::Show(float delay) {
    // Recorded even when there is no node yet, so that a later Layout starts in the right place.
    m_shown = true;
    if (m_node != nullptr) {
        m_node->Tween("onscreen", SHOW_TIME, TWEEN_QUAD_OUT, delay, kzUILayoutable::TWEEN_PARAM_NOTHING);
    }
}

void NavBar::Hide() {
    m_shown = false;
    if (m_node != nullptr) {
        m_node->Tween("offscreen", GMMainMenu::BUTTON_LEAVE_TIME, GMMainMenu::BUTTON_LEAVE_TWEEN, 0,
                      kzUILayoutable::TWEEN_PARAM_NOTHING);
    }
}

void NavBar::OnResolutionChange() {
    if (m_node != nullptr) {
        m_node->SetLayout(m_shown ? "onscreen" : "offscreen", true);
    }
}

// Both thicknesses come from the bar once fitted to the screen, so they do not depend on the
// asset folder's pixel density.
int NavBar::GetWidthInPixels() const {
    // Only one of the two getters can be nonzero: landscape has a width and portrait a height.
    if (!IsLandscape() || m_background == nullptr) {
        return 0;
    }
    const engine::Size bg = m_background->getContentSize();
    // The bar's stretched length is fitted to the screen's height and its thickness scales along.
    // A thickness of 200 on a length of 2000 becomes 100 on a screen 1000 high; the cast drops any
    // fraction.
    return bg.width > 0 ? static_cast<int>(bg.height * SafeSize().height / (bg.width * STRETCH)) : 0;
}

int NavBar::GetHeightInPixels() const {
    if (IsLandscape() || m_background == nullptr) {
        return 0;
    }
    const engine::Size bg = m_background->getContentSize();
    // The same fitting against the screen's width, with 0.45 of the thickness counted: 200 on a
    // length of 2000 becomes 45 on a screen 1000 wide.
    return bg.width > 0 ? static_cast<int>(bg.height * 0.45f * SafeSize().width / (bg.width * STRETCH)) : 0;
}

void NavBar::_PressHome() {
    // The level list highlights home too, but is a different screen, so a press there still leads
    // home.
    if (m_menu.GetOpenedScreen() != GMMainMenu::SCREEN_HOME) {
        m_menu._SetScreen(GMMainMenu::SCREEN_HOME, false);
    }
}

void NavBar::_PressClassic() {
    // Classic and daily share one screen, so the daily flag decides too: a press on classic while
    // the daily packs are open switches over.
    if (m_menu.GetOpenedScreen() != GMMainMenu::SCREEN_PACKS || m_menu.IsDaily()) {
        m_menu.SetPackSelectionScreen(false);
    }
}

void NavBar::_PressDaily() {
    if (m_menu.GetOpenedScreen() != GMMainMenu::SCREEN_PACKS || !m_menu.IsDaily()) {
        m_menu.SetPackSelectionScreen(true);
    }
}

void NavBar::_PressSettings() {
    if (m_menu.GetOpenedScreen() == GMMainMenu::SCREEN_SETTINGS) {
        _HiddenSwitch();
        return;
    }
    m_menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
}

// A second press of settings on the settings screen asks the platform side for its debug
// tools. A player hits it by accident, so only a debug build carries it.
void NavBar::_HiddenSwitch() {
#ifndef NDEBUG
    // The count is compared before it is raised, so the first press that gets here only sets it to
    // 1 and later ones go through. Nothing in this function resets it.
    if (s_switchPresses++ > 0) {
        if (ORV* app = ORV::Get()) {
            app->GetSounds().Play(SOUND_EOL);
        }
        kzGame::CallToPlatform("debug", "debug");
    }
#endif
}

int NavBar::_SelectedIndex() const {
    switch (m_menu.GetOpenedScreen()) {
        case GMMainMenu::SCREEN_HOME:
        case GMMainMenu::SCREEN_LEVELS: return 0;
        case GMMainMenu::SCREEN_PACKS: return m_menu.IsDaily() ? 2 : 1;
        case GMMainMenu::SCREEN_SETTINGS: return 3;
        // No button has index -1, so on any other screen the whole bar is unlit.
        default: return -1;
    }
}

void NavBar::_RefreshSelection() {
    const int selected = _SelectedIndex();
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Set on each button, not just the chosen one, so the previous highlight goes out in the
        // same pass.
        m_items[i].item->SetForceSelected(static_cast<int>(i) == selected);
    }
}

void NavBar::_RefreshTooltip() {
    const NavBarItem* pressed = nullptr;
    for (const NavBarItem& item : m_items) {
        if (item.item->pressed && !item.item->forceSelected) {
            pressed = &item;
            break;
        }
    }
    kzUILayoutableMenuItemSprite* pressedItem = pressed != nullptr ? pressed->item : nullptr;
    // Nothing changed since the last update, whether a button is still held or none is. Without
    // this exit a held button would get a new box at each update.
    if (pressedItem == m_tooltipItem) {
        return;
    }
    m_tooltipItem = pressedItem;
    if (m_tooltip != nullptr) {
        // The old box fades and removes itself; the pointer is dropped at once, so the next
        // tooltip can appear while the old one is still fading.
        m_tooltip->runAction(engine::Sequence::create(engine::FadeOut::create(TOOLTIP_FADE_OUT),
                                                      engine::RemoveSelf::create()));
        m_tooltip = nullptr;
    }
    // The pressed item is already remembered at this point, so a button that gets no box is not
    // tried again until the press changes.
    if (pressed == nullptr || pressed->tooltip.empty() || m_node == nullptr) {
        return;
    }
    kzUILayoutableScale9Sprite* box = UI::CreateBoxHeader(Text(pressed->tooltip), "", "box_header.png");
    if (box == nullptr) {
        return;
    }
    // Lets the text inside fade together with the box.
    box->setCascadeOpacityEnabled(true);
    m_node->addChild(box, -1);
    box->setScale(0.65f);
    box->setOpacity(0);
    box->runAction(engine::FadeTo::create(TOOLTIP_FADE_IN, 255));
    const engine::Vec2 at = pressedItem->getPosition();
    const float ref = kzUI::GetRefSize();
    if (IsLandscape()) {
        // The anchor is the side facing the button, so the box grows away from it whatever the
        // length of its text: to the left in landscape, upwards in portrait. With a reference size
        // of 100, its near edge is 50 left of or 70 above the button's position.
        box->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        box->setPosition(at.x - 0.5f * ref, at.y);
    } else {
        box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        box->setPosition(at.x, at.y + 0.7f * ref);
    }
    m_tooltip = box;
}

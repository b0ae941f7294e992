/*
 * Builds the button row above the board, measures the space it takes and opens the submenu as a
 * popup. Install creates the nodes under one root and ends with a first Layout; later calls to
 * Layout place them again, and SetState shows or hides them. Layout and SetState can both run
 * without a root, but the button pointers are valid only while it exists. An open flag and a popup
 * pointer track the submenu and are reset together, whether the popup closes itself or
 * CloseSubMenu closes it.
 */
#include "game/play/InGameMenu.h"

#include <algorithm>

#include "game/menu/GMMainMenu.h"
#include "game/menu/Settings.h"
#include "game/play/GMGame.h"
#include "game/play/Hint.h"
#include "game/play/ShowErrors.h"
#include "game/play/ShowErrorsNode.h"
#include "game/progress/Pack.h"
#include "game/ui/UI.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

const engine::Color3B PACK_NAME_COLOR(40, 86, 154);
constexpr float PACK_NAME_WIDTH = 0.45f;

float SafeWidth() {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr ? graphics->resolution.width : 0;
}

bool Landscape() {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

}  // namespace

InGameMenu::InGameMenu(Hint& hint, ShowErrors& showErrors) : m_hint(hint), m_showErrors(showErrors) {}

// Layout comes last because it uses the buttons, the show-errors node and the spacer without null
// checks; only the pack name label may be missing. Opacity cascades so that one fade on the root
// reaches its children.
void InGameMenu::Install() {
    kzManager::Install();
    m_root = kzUILayoutableNode::create("igm");
    m_root->setCascadeOpacityEnabled(true);
    if (GetParent() != nullptr) {
        GetParent()->addChild(m_root, Z_ORDER);
    }
    m_menu = kzUI::CreateMenu(m_root, "igm");
    m_menu->setCascadeOpacityEnabled(true);
    m_menuButton = UI::CreateButtonIcon(m_menu, "button_menu", "submenu", BACK);
    m_undoButton = UI::CreateButtonIcon(m_menu, "button_undo", "undo", BACK);
    m_hintButton = UI::CreateButtonIcon(m_menu, "button_hint", "hint", BUTTON);
    m_showErrorsNode = ShowErrorsNode::create(m_showErrors);
    m_showErrorsNode->setCascadeOpacityEnabled(true);
    m_root->addChild(m_showErrorsNode);
    m_spacer = kzScenix::Node("spacer");
    m_spacer->setContentSize(engine::Size(0.1f, 0.1f));
    m_root->addChild(m_spacer);
    m_packName = kzLabel::create("", engine::TextHAlignment::Center);
    if (m_packName != nullptr) {
        m_packName->setColor(PACK_NAME_COLOR);
        m_root->addChild(m_packName);
    }
    Layout(1.0f, Landscape());
}

void InGameMenu::Uninstall() {
    kzManager::Uninstall();
    // The popup's close callback captures this menu, so the submenu is closed before the rest is
    // taken down.
    CloseSubMenu();
    if (m_root != nullptr) {
        m_root->removeFromParent();
    }
    // These point into the tree just removed, so none may be kept. With the root null, Layout
    // returns a fixed rectangle.
    m_root = nullptr;
    m_menu = nullptr;
    m_menuButton = m_undoButton = m_hintButton = nullptr;
    m_showErrorsNode = nullptr;
    m_spacer = nullptr;
    m_packName = nullptr;
}

void InGameMenu::Update(float) {
    if (m_state != HIDDEN && m_menuButton != nullptr) {
        // Set again on each update from the open flag, so the button also springs back when an
        // outside tap closes the popup.
        m_menuButton->SetForceSelected(m_subMenuOpen);
    }
}

// Lengths follow the menu button's size. For a button 100 wide, b is 110, g is 900 and s is 110 +
// 405 = 515: the menu button centres at 55, undo at 570, show errors at 680 and hint at 790, which
// leaves 405 for the pack name.
float InGameMenu::_LayoutRows(float width) {
    const engine::Size button = m_menuButton->getContentSize();
    const float b = 1.1f * button.width;
    const float h = button.height;
    const float g = b * 4.5f / 0.55f;
    const float s = b + 0.45f * g;
    m_menuButton->setPosition(0.5f * b, 0);
    m_undoButton->setPosition(s + 0.5f * b, 0);
    m_showErrorsNode->setPosition(m_undoButton->getPositionX() + b, 0);
    m_hintButton->setPosition(m_showErrorsNode->getPositionX() + b, 0);
    // The spacer and the pack name take their places from undo's spot in the first row (515 and
    // 312.5 in that example), so they must be set before the two-row case moves undo.
    m_spacer->setPosition(m_undoButton->getPositionX() - 0.5f * b, 0);
    if (m_packName != nullptr) {
        m_packName->setPosition((m_menuButton->getPositionX() + m_undoButton->getPositionX()) / 2, 0);
    }
    // In the second row the three buttons centre on s / 2, at 147.5, 257.5 and 367.5 in the same
    // example. The spacer stays behind at s in the first row.
    if (width < 1) {
        const float y = -1.7f * h;
        m_undoButton->setPosition(s / 2 - b, y);
        m_showErrorsNode->setPosition(s / 2, y);
        m_hintButton->setPosition(s / 2 + b, y);
    }
    return h;
}

engine::Rect InGameMenu::Layout(float width, bool landscape) {
    m_width = width;
    const float fallbackHeight = landscape ? ROW_HEIGHT_LANDSCAPE : ROW_HEIGHT_PORTRAIT;
    if (m_root == nullptr) {
        m_menuRect = engine::Rect(0, 1 - fallbackHeight, width, fallbackHeight);
        return m_menuRect;
    }
    _LayoutRows(width);
    _FitPackName();
    kzUILayout* onscreen = kzUILayout::create("onscreen", engine::Vec2(width / 2, 1.0f), engine::Vec2(0.5f, 1.0f),
                                              engine::Size(width, -1), engine::Size(-1, -1), 0, 255);
    kzUILayout* offscreen = onscreen->Clone("offscreen");
    // The anchor stays at the top edge but the pivot is now the root's bottom, so the row sits
    // just above the screen.
    offscreen->Piv = engine::Vec2(0.5f, 0);
    offscreen->Alpha = 0;
    m_root->RemoveLayouts();
    m_root->AddLayout(onscreen, ORIENTATION_BOTH);
    m_root->SetLayout("onscreen", false);
    // Measured again: the rows just moved (one row or two), so the size kept from the last
    // layout is not this one's.
    m_root->ReLayout(true);
    // Measured while the root stands in its onscreen layout, so a hidden menu still reports the
    // space it would take.
    m_menuRect = engine::Rect();
    if (const kzGraphics* graphics = kzGraphics::Get()) {
        m_menuRect = graphics->ScreenToViewport(m_root->ComputeLayoutedBBox());
    }
    if (m_menuRect.size.height <= 0) {
        m_menuRect = engine::Rect(0, 1 - fallbackHeight, width, fallbackHeight);
    }
    m_root->AddLayout(offscreen, ORIENTATION_BOTH);
    // Applies the current state again, since the root was just set onscreen even if the menu is
    // hidden.
    SetState(m_state, false, 0);
    return m_menuRect;
}

void InGameMenu::SetState(int state, bool animated, float delay) {
    // An unanimated repeat must go through, because Layout relies on it. It has the same state, so
    // it leaves an open submenu alone.
    if (state == m_state && animated) {
        return;
    }
    if (state != m_state) {
        CloseSubMenu();
    }
    if (m_root != nullptr) {
        const bool all = state == ALL_BUTTONS;
        m_undoButton->setVisible(all);
        m_hintButton->setVisible(all);
        m_showErrorsNode->setVisible(all);
        if (state == HIDDEN) {
            GMMainMenu::HideNode(m_root, !animated);
        } else {
            GMMainMenu::ShowNode(m_root, !animated, delay);
        }
    }
    // Kept even without a root: the Layout at the end of Install then applies it.
    m_state = state;
}

void InGameMenu::SetLevelInfo(Pack* pack) {
    if (pack == nullptr || m_packName == nullptr) {
        return;
    }
    int fontIndex = 0;
    const std::string name = pack->GetNameAndFont(&fontIndex);
    const std::string font = UI::FontOfIndex(fontIndex);
    if (!font.empty()) {
        m_packName->setBMFontFilePath(font);
    }
    m_packName->setString(name);
    // Font and text both change the label's width, so the fit comes after them.
    _FitPackName();
}

void InGameMenu::_FitPackName() {
    if (m_packName != nullptr && m_packName->getContentSize().width > 0) {
        m_packName->ScaleToFit(PACK_NAME_WIDTH * SafeWidth(), -1, 1);
    }
}

void InGameMenu::OpenSubMenu() {
    if (m_subMenuOpen) {
        return;
    }
    kzUILayoutableNode* node = kzUILayoutableNode::create("submenu");
    kzUILayoutableMenu* menu = kzUI::CreateMenu(node, "igm_sm");
    // The layer is read before the popup opens and is handed to the popup as well, so both use the
    // same one.
    menu->layer = kzButtonLayerSelector::LayerAboveCurrent();
    UI::CreateButton(
        menu, "play", kzLoc::GetText("resume"),
        [this] {
            AddUIEvent("resume");
            CloseSubMenu();
        },
        true, BUTTON, false);
    UI::CreateButton(menu, "restart", kzLoc::GetText("retry"), "submenu:retry", false, BUTTON, false);
    UI::CreateButton(menu, "lvlsave", kzLoc::GetText("savelevelstate"), "submenu:save_level_state", false, BUTTON, false);
    UI::CreateButton(menu, "lvlload", kzLoc::GetText("restorelevelstate"), "submenu:load_level_state", false, BUTTON,
                     false);
    UI::CreateButton(menu, "howtoplay", kzLoc::GetText("howtoplay"), [this] { _OpenHowToPlay(); }, false, BUTTON, false);
    UI::CreateButton(menu, "settings", kzLoc::GetText("settings"), [this] { _OpenSettings(); }, false, BUTTON, false);
    kzUILayoutableMenuItemSprite* last =
        UI::CreateButton(menu, "menu", kzLoc::GetText("backtomenu"), "submenu:back_to_menu", false, BACK, false);
    menu->AlignVertically(0.2f * last->getContentSize().height, UIPOS_CENTER, UIPOS_CENTER);
    m_subMenuOpen = true;

    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.additionalNode = node;
    _SetBoxOf(popup->params);
    popup->params.buttonLayer = menu->layer;
    // Also runs when back or an outside tap closes the popup without CloseSubMenu. Otherwise the
    // flag would stay set and OpenSubMenu would refuse to open again.
    popup->params.onClose = [this] {
        m_subMenuPopup = nullptr;
        m_subMenuOpen = false;
    };
    m_subMenuPopup = popup->Open();
}

void InGameMenu::_SetBoxOf(kzUIPopupParams& params) {
    params.backCloses = true;
    params.tapOutsideCloses = true;
    params.vpOuterWidthLandscape = BOX_WIDTH_LANDSCAPE;
    params.vpOuterWidthPortrait = BOX_WIDTH_PORTRAIT;
    params.vpInnerWidthLandscape = TEXT_WIDTH_LANDSCAPE;
    params.vpInnerWidthPortrait = TEXT_WIDTH_PORTRAIT;
}

void InGameMenu::CloseSubMenu() {
    if (m_subMenuPopup != nullptr) {
        // The member is cleared before Close, so a CloseSubMenu reached while the popup is closing
        // finds none and cannot close it twice.
        kzUIPopup* popup = m_subMenuPopup;
        m_subMenuPopup = nullptr;
        popup->Close(false);
    }
    m_subMenuOpen = false;
}

void InGameMenu::ToggleSubMenu() {
    if (!m_subMenuOpen) {
        OpenSubMenu();
    } else {
        CloseSubMenu();
    }
}

void InGameMenu::AddUIEvent(const std::string& action) {
    if (GMGame* game = GMGame::Get()) {
        game->AddUIEvent(action, "");
    }
}

void InGameMenu::_OpenHowToPlay() {
    AddUIEvent("howtoplay_game");
    Settings::HowToPlayPopup()->Open();
}

void InGameMenu::_OpenSettings() {
    AddUIEvent("settings");
    // The submenu holds the current layer; the settings popup opens above it.
    const int layer = kzButtonLayerSelector::LayerAboveCurrent();
    kzUIPopup* popup = kzUIPopup::Create("settings");
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    popup->params.additionalNode = Settings::CreateSettingsMenu(layer, false);
    // Eleven rows fitted into the text width's height come out too small to read in landscape:
    // they take most of the safe height instead, the rest left to the OK button and the box.
    const kzGraphics* graphics = kzGraphics::Get();
    // Turns the wanted height into a number of lines: a safe height of 1000 gives 800, which is
    // divided by the popup's scale and then by the line height. Without graphics it is 0.
    const float safeHeight = graphics != nullptr ? graphics->resolution.height : 0;
    popup->params.additionalNodeLines = SETTINGS_ROWS_HEIGHT * safeHeight /
                                        kzUIPopup::ScaleDependingOnFontAndAspectRatio(popup->params.scale) /
                                        kzUIPopup::LINE_HEIGHT_WITHOUT_TEXT;
    popup->params.buttonLayer = layer;
    _SetBoxOf(popup->params);
    popup->Open();
}

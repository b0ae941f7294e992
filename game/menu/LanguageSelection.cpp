/*
 * Fills one node with language buttons in side-by-side vertical menus, stores the chosen language
 * and answers the messages of both popups. Popup builds the content through _FillAdditionalNode
 * and hands the same call to the popup for resolution changes. A tapped button ends in
 * _LanguageSelected, which writes the save and opens a second popup. That popup's ok message
 * reaches UICallback, which quits the game.
 */
#include "game/menu/LanguageSelection.h"

#include <algorithm>
#include <vector>

#include "engine/widgets/MenuItemSprite.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUIPopup.h"

kzUIPopup* LanguageSelection::Popup() {
    kzUILayoutableNode* node = kzUILayoutableNode::create("language_selection_inner");
    // Taken once and captured below, so a refill after a resolution change puts the buttons on the
    // same layer as the first fill.
    const int layer = kzButtonLayerSelector::LayerAboveCurrent();
    _FillAdditionalNode(node, layer);
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.text = kzLoc::GetText("language");
    popup->params.buttons = kzUIPopupButtons::Ok;
    popup->params.additionalNode = node;
    popup->params.additionalNodeLines = 12;
    popup->params.backCloses = true;
    popup->params.tapOutsideCloses = true;
    popup->params.onResolutionChange = [node, layer] { _FillAdditionalNode(node, layer); };
    return popup;
}

void LanguageSelection::_FillAdditionalNode(kzUILayoutableNode* node, int buttonLayer) {
    // The same node is filled again at each resolution change; without this the old columns would
    // stay beneath the new ones.
    node->removeAllChildren();
    kzGraphics* graphics = kzGraphics::Get();
    const bool portrait = graphics != nullptr && graphics->orientation == kzGraphics::PORTRAIT;
    const int columns = portrait ? 2 : 3;
    std::vector<kzUILayoutableMenu*> menus;
    for (int c = 0; c < columns; ++c) {
        kzUILayoutableMenu* menu = kzUI::CreateMenu(node, "lang_menu_right" + std::to_string(c));
        menu->layer = buttonLayer;
        menus.push_back(menu);
    }
    const std::vector<kzLanguage>& languages = kzLoc::GetLanguages();
    float w = 0;
    float h = 0;
    float widest = 0;
    for (size_t j = 0; j < languages.size(); ++j) {
        const kzLanguage language = languages[j];
        const std::string text = kzLoc::GetText(("language_name_" + kzLoc::GetLanguageAsString(language)).c_str());
        // The remainder deals the buttons out row by row: with three columns, index 4 goes to
        // column 1 as its second button.
        engine::MenuItemSprite* button = kzUIPopup::CreateButton(
            menus[j % columns], text, [language] { _LanguageSelected(language); }, GREEN, 1.0f);
        if (button == nullptr) {
            continue;
        }
        if (language == kzLoc::GetLanguage()) {
            if (auto* item = dynamic_cast<kzMenuItemSprite*>(button)) {
                item->SetForceSelected(true);
            }
        }
        engine::Node* bg = button->getNormalImage();
        const engine::Size size = bg != nullptr ? bg->getContentSize() : button->getContentSize();
        // After the loop w and h hold the picture size of the last button made, which sets the
        // spacing; with no button they stay 0.
        w = size.width;
        h = size.height;
        kzUIPopup::AutoLayoutButton(button, 3.5f * w, -1);
        button->setPositionY(0);
        widest = std::max(widest, button->getContentSize().width * button->getScaleX());
    }
    for (kzUILayoutableMenu* menu : menus) {
        menu->AlignVertically(0.2f * h, UIPOS_CENTER, UIPOS_CENTER);
    }
    // The columns are menus of no width: the spacing runs from centre to centre, so it takes the
    // widest button as laid out (its text and caps) and the gap between two columns.
    node->AlignHorizontally(widest + COLUMN_GAP * 3.5f * w);
}

void LanguageSelection::_LanguageSelected(kzLanguage language) {
    SaveData* save = SaveData::Main;
    // The choice is compared with the save, not with the running language, so before the restart a
    // player can still go back to the language in use.
    if (save == nullptr || save->language == language) {
        return;
    }
    save->language = language;
    save->SaveGame();
    kzUIPopup* notice = kzUIPopup::Create(CHANGED_POPUP_NAME);
    notice->params.text = kzLoc::GetText("game_restart");
    notice->params.buttons = kzUIPopupButtons::Ok;
    // The language is saved already; the back key only dismisses the notice.
    notice->params.backCloses = true;
    notice->Open();
}

bool LanguageSelection::UICallback(const std::string& message) {
    // Messages are a popup's name, a colon and the button. True marks a message as belonging to
    // these popups; the chooser's own ok needs no further work.
    if (message == "language_changed:ok") {
        if (kzGame* game = kzGame::Get()) {
            game->Quit();
        }
        return true;
    }
    return message == "language_selection:ok";
}

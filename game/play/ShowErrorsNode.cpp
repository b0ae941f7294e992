/*
 * Creates a button that toggles the mode and registers it with ShowErrors, which then keeps its
 * selected look in step with the mode.
 */
#include "game/play/ShowErrorsNode.h"

#include "engine/core/RefFactory.h"

#include "game/play/ShowErrors.h"
#include "game/ui/UI.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"

ShowErrorsNode* ShowErrorsNode::create(ShowErrors& showErrors) {
    auto* node = new ShowErrorsNode();
    const bool initialised = node->init() && node->_Init(showErrors);
    return engine::finishCreate(node, initialised);
}

bool ShowErrorsNode::_Init(ShowErrors& showErrors) {
    setName("ShowErrorsNode");
    m_showErrors = &showErrors;
    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, "ShowErrorsMenu");
    // The state is read at each press, so the toggle stays right after the mode was changed
    // elsewhere. Presses that switch it on count as uses.
    m_button = UI::CreateButtonIcon(
        menu, "button_showerrors", [this] { m_showErrors->SetOn(!m_showErrors->IsOn(), true); }, BUTTON);
    setContentSize(m_button->getContentSize());
    m_showErrors->SetButton(m_button);
    return true;
}

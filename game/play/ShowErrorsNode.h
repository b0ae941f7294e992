#pragma once

#include "kzlib/ui/kzUILayoutableNode.h"

class ShowErrors;
class kzUILayoutableMenuItemSprite;

// The show-errors button, in a menu of its own, for the in-game menu's row.
class ShowErrorsNode : public kzUILayoutableNode {
public:
    static ShowErrorsNode* create(ShowErrors& showErrors);

    kzUILayoutableMenuItemSprite* GetButton() const { return m_button; }

private:
    ShowErrorsNode() = default;
    bool _Init(ShowErrors& showErrors);

    ShowErrors* m_showErrors = nullptr;
    kzUILayoutableMenuItemSprite* m_button = nullptr;
};

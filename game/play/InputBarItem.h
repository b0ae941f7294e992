#pragma once

#include "engine/core/Vec2.h"
#include "game/model/CType.h"

class kzLabel;
class kzUILayoutableMenuItemSprite;

// One button of the input bar with what goes with it.
struct InputBarItem {
    CType type = CT_NONE;
    engine::Vec2 basePosition;
    kzUILayoutableMenuItemSprite* button = nullptr;
    // '*' and 'X': the placed count; 'b': the indicator help text.
    kzLabel* countLabel = nullptr;
    // '*' and 'X': "/" and the target.
    kzLabel* targetLabel = nullptr;
    // The marks: the button that hides or shows every mark of the kind.
    kzUILayoutableMenuItemSprite* removeButton = nullptr;
    bool active = true;
};

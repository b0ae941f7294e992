#pragma once

#include <string>

#include "kzlib/ui/kzUIPopupBtnType.h"
#include "kzlib/ui/kzUIType.h"

// One button of a popup. Its press sends the popup's name, ':' and message.
class kzUIPopupButtonDef {
public:
    // The background comes before the UI kind here, the other way round from the fields.
    kzUIPopupButtonDef(std::string text_, std::string message_, kzUIPopupBtnType bgType_, kzUIType uiType_,
                       float scale_ = 1.0f)
        : text(std::move(text_)), message(std::move(message_)), uiType(uiType_), bgType(bgType_), scale(scale_) {}

    // Shown as it is: the caller localises it.
    std::string text;
    std::string message;
    kzUIType uiType;
    kzUIPopupBtnType bgType;
    float scale;
};

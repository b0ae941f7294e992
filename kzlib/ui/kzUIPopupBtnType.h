#pragma once

// The background of a popup button: its frames are "popup_button_green" / "popup_button_red"
// followed by ".png" (normal) and "_down.png" (pressed).
enum kzUIPopupBtnType {
    GREEN = 0,
    RED = 1,
};

#pragma once

#include <string>

#include "kzlib/loc/kzLanguage.h"

class kzUILayoutableNode;
class kzUIPopup;

// The language chooser of the settings screen: one button per supported language in three
// columns (landscape) or two (portrait). A new choice is saved and applies at the next start.
class LanguageSelection {
public:
    static constexpr const char* POPUP_NAME = "language_selection";
    static constexpr const char* CHANGED_POPUP_NAME = "language_changed";
    // Between two columns, in the buttons' text widths (3.5 widths of the button's picture).
    static constexpr float COLUMN_GAP = 0.4f;

    // Not opened yet: the caller opens it.
    static kzUIPopup* Popup();
    static void _FillAdditionalNode(kzUILayoutableNode* node, int buttonLayer);
    static void _LanguageSelected(kzLanguage language);
    static bool UICallback(const std::string& message);
};

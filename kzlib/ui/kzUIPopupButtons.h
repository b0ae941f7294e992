#pragma once

#include <vector>

#include "kzlib/ui/kzUIPopupButtonDef.h"

// The buttons of a popup, left to right, copied by value, with the shared presets. The presets
// are empty until the texts are loaded (kzUI::SetupButtonsDef fills them).
class kzUIPopupButtons : public std::vector<kzUIPopupButtonDef> {
public:
    using std::vector<kzUIPopupButtonDef>::vector;

    static kzUIPopupButtons YesNo;
    static kzUIPopupButtons Ok;
    // The buttons of these two send an empty message, so they only close their popup.
    static kzUIPopupButtons OkNoUIMessage;
    static kzUIPopupButtons BackNoUIMessage;
    static const kzUIPopupButtons None;
};

inline kzUIPopupButtons kzUIPopupButtons::YesNo;
inline kzUIPopupButtons kzUIPopupButtons::Ok;
inline kzUIPopupButtons kzUIPopupButtons::OkNoUIMessage;
inline kzUIPopupButtons kzUIPopupButtons::BackNoUIMessage;
inline const kzUIPopupButtons kzUIPopupButtons::None;

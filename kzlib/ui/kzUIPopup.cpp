#include "kzlib/ui/kzUIPopup.h"

#include <algorithm>

void kzUIPopup::Close(bool) {
    _RemoveFromPopupList(this);
    delete this;
}

void kzUIPopup::ForceCloseAllPopups() {
    while (!_opened_popups.empty()) {
        _opened_popups.front()->Close(true);
    }
}

void kzUIPopup::_AddToPopupList(kzUIPopup* popup) { _opened_popups.push_back(popup); }

void kzUIPopup::_RemoveFromPopupList(kzUIPopup* popup) {
    _opened_popups.erase(std::remove(_opened_popups.begin(), _opened_popups.end(), popup), _opened_popups.end());
}

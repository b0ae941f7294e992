#include "kzlib/ui/kzUIPopup.h"

#include <algorithm>

#include "kzlib/ui/kzScreenMetrics.h"

kzUIPopup* kzUIPopup::Create(const std::string& name) {
    kzUIPopup* popup = new kzUIPopup();
    popup->params.name = name;
    return popup;
}

kzUIPopup::~kzUIPopup() { _RemoveFromPopupList(this); }

void kzUIPopup::OnResolutionChange() {}

kzUIPopup* kzUIPopup::Open() {
    layer = params.buttonLayer != -1 ? params.buttonLayer : kzScreenMetrics::CurrentButtonLayer() + 1;
    _AddToPopupList(this);
    return this;
}

void kzUIPopup::Close(bool) {
    if (!_IsOpen()) {
        return;
    }
    if (params.onClose) {
        params.onClose();
    }
    _RemoveFromPopupList(this);
    delete this;
}

void kzUIPopup::ForceCloseAllPopups() {
    while (!_opened_popups.empty()) {
        _opened_popups.front()->Close(true);
    }
}

kzUIPopup* kzUIPopup::FindOpenedPopupByName(const std::string& name) {
    for (kzUIPopup* popup : _opened_popups) {
        if (popup->params.name == name) {
            return popup;
        }
    }
    return nullptr;
}

kzUIPopup* kzUIPopup::FindTopMostPopup() {
    kzUIPopup* top = nullptr;
    for (kzUIPopup* popup : _opened_popups) {
        if (top == nullptr || popup->layer >= top->layer) {
            top = popup;
        }
    }
    return top;
}

bool kzUIPopup::_IsOpen() const {
    return std::find(_opened_popups.begin(), _opened_popups.end(), this) != _opened_popups.end();
}

void kzUIPopup::_AddToPopupList(kzUIPopup* popup) {
    _opened_popups.push_back(popup);
    _UpdatePopupsVisibility();
}

void kzUIPopup::_RemoveFromPopupList(kzUIPopup* popup) {
    std::erase(_opened_popups, popup);
    _UpdatePopupsVisibility();
}

void kzUIPopup::_UpdatePopupsVisibility() {}

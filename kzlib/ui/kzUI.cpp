#include "kzlib/ui/kzUI.h"

#include <algorithm>

#include "kzlib/ui/kzResolutionChangeListener.h"

void kzUI::OnResolutionChanged() {
    const std::vector<kzResolutionChangeListener*> pass = _reso_chang_listeners;
    for (kzResolutionChangeListener* listener : pass) {
        if (std::find(_reso_chang_listeners.begin(), _reso_chang_listeners.end(), listener) !=
            _reso_chang_listeners.end()) {
            listener->OnResolutionChange();
        }
    }
}

void kzUI::SetupButtonsDef() {}

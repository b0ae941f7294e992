#include "kzlib/ui/kzUI.h"

#include <algorithm>
#include <cstdint>

#include "kzlib/ui/kzResolutionChangeListener.h"

void kzUI::OnResolutionChanged() {
    const std::vector<kzResolutionChangeListener*> pass = _reso_chang_listeners;
    const std::uint64_t lastBeforePass = kzResolutionChangeListener::GetLastRCLSerial();
    for (kzResolutionChangeListener* listener : pass) {
        // Only a listener still in the list may be touched; a newcomer at a destroyed one's
        // address is in the list too, and its serial tells it apart.
        const auto current = std::find(_reso_chang_listeners.begin(), _reso_chang_listeners.end(), listener);
        if (current != _reso_chang_listeners.end() && (*current)->GetRCLSerial() <= lastBeforePass) {
            listener->OnResolutionChange();
        }
    }
}

void kzUI::SetupButtonsDef() {}

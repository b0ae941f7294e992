#include "kzlib/ui/kzResolutionChangeListener.h"

#include <algorithm>

#include "kzlib/ui/kzUI.h"

kzResolutionChangeListener::kzResolutionChangeListener() : m_serial(++s_lastSerial) {
    std::vector<kzResolutionChangeListener*>& listeners = kzUI::_reso_chang_listeners;
    listeners.push_back(this);
    // While this base is being built the newcomer answers the base priority 0; its own
    // priority counts from the next registration on.
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](kzResolutionChangeListener* a, kzResolutionChangeListener* b) {
                         return a->GetRCLPriority() > b->GetRCLPriority();
                     });
}

kzResolutionChangeListener::~kzResolutionChangeListener() {
    std::vector<kzResolutionChangeListener*>& listeners = kzUI::_reso_chang_listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

#include "kzlib/ui/kzResolutionChangeListener.h"

#include "kzlib/ui/kzUI.h"

// While this base is being built the newcomer answers the base priority 0; its own priority
// counts from the next registration on.
kzResolutionChangeListener::kzResolutionChangeListener() : m_serial(++s_lastSerial) {
    kzUI::_reso_chang_listeners.Add(this);
}

kzResolutionChangeListener::~kzResolutionChangeListener() { kzUI::_reso_chang_listeners.Remove(this); }

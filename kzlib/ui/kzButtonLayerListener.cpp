#include "kzlib/ui/kzButtonLayerListener.h"

#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzButtonLayerSelector.h"

kzButtonLayerListener::kzButtonLayerListener() : m_serial(++s_lastSerial) {
    if (kzButtonLayerSelector* selector = kzButtonLayerSelector::Get()) {
        selector->AddListener(this);
    } else {
        kzLogError("no button layer selector: the menu follows no layer");
    }
}

kzButtonLayerListener::~kzButtonLayerListener() {
    if (kzButtonLayerSelector* selector = kzButtonLayerSelector::Get()) {
        selector->RemoveListener(this);
    }
}

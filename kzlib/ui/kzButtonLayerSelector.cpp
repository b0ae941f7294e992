#include "kzlib/ui/kzButtonLayerSelector.h"

#include <algorithm>
#include <cstdint>

#include "kzlib/ui/kzButtonLayerListener.h"

kzButtonLayerSelector::~kzButtonLayerSelector() {
    layers.clear();
    listeners.clear();
}

void kzButtonLayerSelector::Add(int layer) {
    layers.push_back(layer);
    _UpdateCurLayer();
    dirty = true;
}

void kzButtonLayerSelector::Remove(int layer) {
    const auto it = std::find(layers.begin(), layers.end(), layer);
    if (it != layers.end()) {
        layers.erase(it);
    }
    _UpdateCurLayer();
    dirty = true;
}

void kzButtonLayerSelector::Update(float) {
    if (!dirty) {
        return;
    }
    _RecomputeCurLayer();
    // Everyone, changed or not: a listener registered since the last change has never been told.
    _UpdateAllListeners();
    dirty = false;
}

void kzButtonLayerSelector::AddListener(kzButtonLayerListener* listener) {
    listeners.push_back(listener);
    dirty = true;
}

void kzButtonLayerSelector::RemoveListener(kzButtonLayerListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool kzButtonLayerSelector::_RecomputeCurLayer() {
    const int old = currentLayer;
    currentLayer = 0;
    for (const int layer : layers) {
        currentLayer = std::max(currentLayer, layer);
    }
    return currentLayer != old;
}

void kzButtonLayerSelector::_UpdateCurLayer() {
    if (_RecomputeCurLayer()) {
        _UpdateAllListeners();
    }
}

void kzButtonLayerSelector::_UpdateAllListeners() {
    // A listener may be destroyed by another's SetEnable; those gone meanwhile are skipped, and
    // those made meanwhile (even at a gone one's address) wait for the next Update.
    const std::vector<kzButtonLayerListener*> pass = listeners;
    const std::uint64_t lastBeforePass = kzButtonLayerListener::GetLastSerial();
    for (kzButtonLayerListener* listener : pass) {
        const auto current = std::find(listeners.begin(), listeners.end(), listener);
        if (current != listeners.end() && (*current)->GetSerial() <= lastBeforePass) {
            _UpdateListener(listener);
        }
    }
}

void kzButtonLayerSelector::_UpdateListener(kzButtonLayerListener* listener) {
    listener->SetEnable(currentLayer == listener->layer);
}

void kzButtonLayerSelector::DisableAllMenus(bool disable) {
    if (disable && currentLayer != ALL_MENUS_DISABLED_LAYER) {
        Add(ALL_MENUS_DISABLED_LAYER);
    } else if (!disable && currentLayer == ALL_MENUS_DISABLED_LAYER) {
        Remove(ALL_MENUS_DISABLED_LAYER);
    }
}

int kzButtonLayerSelector::LayerAboveCurrent() {
    const kzButtonLayerSelector* selector = Get();
    int highest = 0;
    for (const int layer : selector != nullptr ? selector->layers : std::vector<int>()) {
        if (layer != ALL_MENUS_DISABLED_LAYER) {
            highest = std::max(highest, layer);
        }
    }
    return highest + 1;
}

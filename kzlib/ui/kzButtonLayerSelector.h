#pragma once

#include <climits>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

class kzButtonLayerListener;

// Decides which button layer answers touches: the highest active layer (never below 0) is the
// current one, and only the listeners of that layer are enabled. Popups add their layer when
// they open and remove it when they close, so the screen beneath an open popup goes deaf.
class kzButtonLayerSelector : public kzManager, public kzSingleton<kzButtonLayerSelector> {
public:
    // The layer that no menu is on.
    static constexpr int ALL_MENUS_DISABLED_LAYER = INT_MAX;

    kzButtonLayerSelector() = default;
    ~kzButtonLayerSelector() override;

    // One entry per holder: a layer added twice stays active after one removal.
    void Add(int layer);
    // Removes the first entry of layer, if any.
    void Remove(int layer);
    // After a registration (or any change) every listener is told its state once, so a menu
    // made while a popup's layer is current is disabled within the frame.
    void Update(float dt) override;
    void AddListener(kzButtonLayerListener* listener);
    void RemoveListener(kzButtonLayerListener* listener);
    // Recomputes the current layer; the listeners hear of it only when it changed.
    void _UpdateCurLayer();
    void _UpdateListener(kzButtonLayerListener* listener);
    void DisableAllMenus(bool disable);
    // The layer a new popup takes: one above the highest held, leaving out the layer that
    // disables all menus (a popup opened then stays deaf until they are enabled again).
    // 1 without a selector.
    static int LayerAboveCurrent();

    int currentLayer = 0;
    std::vector<int> layers;
    std::vector<kzButtonLayerListener*> listeners;
    bool dirty = false;

private:
    // The new current layer; true when it differs from the old one.
    bool _RecomputeCurLayer();
    void _UpdateAllListeners();
};

#pragma once

// A menu that answers touches only while its button layer is the current one. It registers
// with the button layer selector, which must exist, from construction to destruction.
class kzButtonLayerListener {
public:
    kzButtonLayerListener();
    virtual ~kzButtonLayerListener();
    kzButtonLayerListener(const kzButtonLayerListener&) = delete;
    kzButtonLayerListener& operator=(const kzButtonLayerListener&) = delete;

    virtual void SetEnable(bool enable) = 0;

    // 0 for ordinary screens; a popup puts its menus on its own layer.
    int layer = 0;
};

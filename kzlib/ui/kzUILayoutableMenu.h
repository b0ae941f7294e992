#pragma once

#include <string>

#include "engine/widgets/Menu.h"
#include "kzlib/ui/kzButtonLayerListener.h"
#include "kzlib/ui/kzUILayoutable.h"

// A menu placed by layouts and enabled by its button layer. Tagged so that boxes over a subtree
// leave out its own empty box at its origin while its items still count.
class kzUILayoutableMenu : public engine::Menu, public kzUILayoutable, public kzButtonLayerListener {
public:
    static constexpr int MENU_TAG = 100;

    // Autoreleased.
    static kzUILayoutableMenu* create(const std::string& name = "");

    bool init() override;
    engine::Node* GetNode() override { return this; }
    void onEnter() override;
    // Disabling also drops a press in progress. Telling a menu the state it already has
    // changes nothing, so a press survives the selector's re-announcements.
    void SetEnable(bool enable) override;

protected:
    kzUILayoutableMenu() = default;
};

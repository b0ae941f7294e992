#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "kzlib/ui/kzUILayoutable.h"

// A plain node placed by layouts; game screens derive from it.
class kzUILayoutableNode : public engine::Node, public kzUILayoutable {
public:
    // Autoreleased.
    static kzUILayoutableNode* create(const std::string& name);

    engine::Node* GetNode() override { return this; }
    void onEnter() override;

protected:
    kzUILayoutableNode() = default;
};

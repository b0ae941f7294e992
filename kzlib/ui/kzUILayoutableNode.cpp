/*
 * Creates a named plain node and applies its layout after the engine's own onEnter, since a node
 * not running is refused.
 */
#include "kzlib/ui/kzUILayoutableNode.h"

#include "engine/core/RefFactory.h"

kzUILayoutableNode* kzUILayoutableNode::create(const std::string& name) {
    auto* node = new kzUILayoutableNode();
    const bool initialised = node->init();
    if (initialised) {
        node->setName(name);
    }
    return engine::finishCreate(node, initialised);
}

void kzUILayoutableNode::onEnter() {
    engine::Node::onEnter();
    _ApplyLayout();
}

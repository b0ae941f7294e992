/*
 * Brackets the drawing of a node's subtree between a pushed and a popped scissor rectangle, or
 * visits it plainly when hidden or not clipping.
 */
#include "engine/widgets/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    auto* node = new ClippingRectangleNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->m_region = region;
    node->autorelease();
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible() || !m_enabled) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer.pushScissor(transform.apply(m_region));
    // The base visit takes the parent's transform, as on the unclipped path; the combined one only
    // places the scissor.
    Node::visit(renderer, parentTransform);
    renderer.popScissor();
}

}  // namespace engine

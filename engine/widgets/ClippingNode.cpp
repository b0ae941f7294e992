/*
 * Wraps the normal node drawing in a stencil pass: visit() draws the stencil node first, then this
 * node's own content against it. As the stencil is no child, the enter, exit and cleanup calls are
 * passed on to it by hand.
 */
#include "engine/widgets/ClippingNode.h"

#include "engine/core/MathUtil.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil.get()) {
        return;
    }
    // The old stencil has to leave the scene before the assignment lets go of it.
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    m_stencil = stencil;
    // If this node is not running yet, its own onEnter() will start the stencil later.
    if (m_stencil && isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // Out-of-range values are clamped: 1.5 becomes 1, and -0.2 becomes 0.
    m_alphaThreshold = clampf(threshold, 0, 1);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (m_stencil) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (m_stencil) {
        m_stencil->cleanup();
    }
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (!m_stencil) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The stencil needs the combined transform, while Node::visit() below is given the parent's.
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer.pushStencil(m_alphaThreshold, m_inverted);
    m_stencil->visit(renderer, transform);
    // Separates the two passes; the push above and the pop below must stay paired around them.
    renderer.beginStencilContent();
    Node::visit(renderer, parentTransform);
    renderer.popStencil();
}

}  // namespace engine

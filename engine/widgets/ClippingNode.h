#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or, inverted, only where it does
// not). With an alpha threshold below 1, only the stencil's pixels with more alpha than the
// threshold count; at 1 its whole shapes count. Without a stencil the children draw
// unclipped. The stencil is not a child: it follows this node's transform and enters and
// leaves the scene with it, and is cleaned up with it.
class ClippingNode : public Node {
public:
    // Autoreleased.
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

}  // namespace engine

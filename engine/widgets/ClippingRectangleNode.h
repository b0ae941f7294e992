#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children only inside a rectangle of its own space (the renderer's scissor, so
// it should not be rotated).
class ClippingRectangleNode : public Node {
public:
    // Autoreleased.
    static ClippingRectangleNode* create(const Rect& region);

    void setClippingRegion(const Rect& region) { m_region = region; }
    const Rect& getClippingRegion() const { return m_region; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    ClippingRectangleNode() = default;

private:
    Rect m_region;
    bool m_enabled = true;
};

}  // namespace engine

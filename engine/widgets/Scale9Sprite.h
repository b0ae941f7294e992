#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Sprite.h"

namespace engine {

// A nine-slice sprite: the frame's corners keep their size, its edges stretch along one axis
// and its centre along both, to fill the content size. The cap insets are the centre
// rectangle, in points of the frame's rect from its top-left corner; an empty rectangle means
// the middle third. When the content size is smaller than two corners, the corners shrink.
// The frame's rect (its trimmed picture) is what gets sliced.
class Scale9Sprite : public Sprite {
public:
    // Autoreleased; null for a missing frame.
    static Scale9Sprite* create();
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    using Sprite::initWithSpriteFrame;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // The first frame sets the content size to the frame's size; later frames (a frame
    // animation, a changed look) keep the content size and the cap insets.
    void setSpriteFrame(SpriteFrame* frame) override;
    using Sprite::setSpriteFrame;

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // Row by row from the bottom, left to right; slices of no area are left out.
    const std::vector<Quad>& getSliceQuads() const { return m_slices; }

protected:
    Scale9Sprite() = default;
    void updateColor() override;
    void updateGeometry() override;

private:
    Rect effectiveInsets() const;

    Rect m_capInsets;
    bool m_hasFrame = false;
    std::vector<Quad> m_slices;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/actions/FrameDisplay.h"
#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextureRegion.h"

namespace engine {

// A picture: one textured quad. Its content size is the untrimmed size of what it shows, so
// a trimmed frame keeps its place and its bounding box. The quad's colours are the displayed
// colour and opacity, multiplied by the opacity while opacity modifies RGB (the default, as
// textures have premultiplied alpha). Animate drives a sprite through setSpriteFrame.
class Sprite : public Node, public FrameDisplay {
public:
    // All autoreleased; null when what they are made from is missing.
    static Sprite* create();
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithTexture(Texture2D* texture);
    // rect as in SpriteFrame: texture pixels from the top-left, the upright size.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the frame: its texture, rect, rotation, offset and untrimmed size. Null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The cache's frame of that name; a missing name logs and changes nothing.
    void setSpriteFrame(const std::string& frameName);
    // The frame last set, or null for a sprite made from a texture.
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame.get(); }
    // Shows frame index of an Animation through setSpriteFrame (so Animate can drive it).
    void displayFrame(const FrameSequence& sequence, std::size_t index) override;

    // Shows the whole texture; null shows nothing.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // A part of the texture, untrimmed: the content size becomes the rect's size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // The bottom-left corner of the quad inside the content box.
    Vec2 getOffsetPosition() const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void setOpacityModifyRGB(bool modify) override;
    // In node space, corners bottom-left, bottom-right, top-left, top-right.
    const Quad& getQuad() const { return m_quad; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Sprite() = default;

    // Writes the displayed colour into the quad; subclasses may colour the corners themselves.
    void updateColor() override;
    Quad& quad() { return m_quad; }
    // Rebuilds vertex positions and texture coordinates from the current texture rect.
    virtual void updateGeometry();
    const TextureRegion& region() const { return m_region; }
    const Size& untrimmedSize() const { return m_untrimmedSize; }
    const Vec2& frameOffset() const { return m_frameOffset; }

private:
    void applyRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize);

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_spriteFrame;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;
    Size m_untrimmedSize;
    TextureRegion m_region;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    Quad m_quad;
};

}  // namespace engine

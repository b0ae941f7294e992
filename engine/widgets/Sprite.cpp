/*
 * Shows a rectangle of a texture as one tinted quad, with support for trimmed, rotated and flipped
 * frames. The factories lead to an init that sets up the node, then the texture, then the rect.
 * Changes of frame, texture or rect meet in applyRect, which stores the source data, sets the
 * content size and rebuilds the quad. Positions and colours are kept ready in the quad, so draw
 * just submits it, and each setter that affects them must refresh it.
 */
#include "engine/widgets/Sprite.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/widgets/VertexColor.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

}  // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(imageFile);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // A null texture passes through here with an empty rect and is refused by initWithTexture.
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named " + frameName);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Node's version is called directly to skip the recolouring in the override; updateColor below
    // does that once.
    Node::setOpacityModifyRGB(true);
    updateGeometry();
    updateColor();
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    if (!init()) {
        return false;
    }
    // The texture must be in place before the rect is set, because applyRect builds the region
    // from both.
    m_texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    if (!init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    m_spriteFrame = frame;
    m_texture = frame->getTexture();
    applyRect(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named " + frameName);
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::displayFrame(const FrameSequence& sequence, std::size_t index) {
    const auto* animation = dynamic_cast<const Animation*>(&sequence);
    if (!animation) {
        log("Sprite: frames to show that are not an Animation");
        return;
    }
    // The call is virtual, so a subclass applies its own frame rules to animations as well. A null
    // frame leaves the present picture unchanged.
    setSpriteFrame(animation->getFrame(index));
}

void Sprite::setTexture(Texture2D* texture) {
    // A plain texture replaces the frame, so the frame is let go. With a null texture the rect and
    // content size become empty and draw does nothing.
    m_spriteFrame.reset();
    m_texture = texture;
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    applyRect(rect, rotated, Vec2(), untrimmedSize);
}

void Sprite::applyRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    m_frameOffset = offset;
    m_untrimmedSize = untrimmedSize;
    // The rect and region are stored before setContentSize, since an override may rebuild its
    // geometry from them at once. The explicit updateGeometry is still needed, as the content size
    // alone does not refresh this class's quad.
    m_region = TextureRegion(m_texture.get(), rect, rotated);
    setContentSize(untrimmedSize);
    updateGeometry();
}

Vec2 Sprite::getOffsetPosition() const {
    // The frame offset runs from the centre of the untrimmed picture to the centre of the trimmed
    // one; the result is the trimmed one's bottom-left corner. With 100x80 untrimmed, 60x40
    // trimmed and offset (5, -10) it is (25, 10). Flipping in x swaps the side margins of 25 and
    // 15, giving x = 15.
    Vec2 position(m_frameOffset.x + (m_untrimmedSize.width - m_rect.size.width) / 2,
                  m_frameOffset.y + (m_untrimmedSize.height - m_rect.size.height) / 2);
    if (m_flippedX) {
        position.x = m_untrimmedSize.width - position.x - m_rect.size.width;
    }
    if (m_flippedY) {
        position.y = m_untrimmedSize.height - position.y - m_rect.size.height;
    }
    return position;
}

void Sprite::updateGeometry() {
    const Vec2 origin = getOffsetPosition();
    const float x1 = origin.x;
    const float y1 = origin.y;
    const float x2 = x1 + m_rect.size.width;
    const float y2 = y1 + m_rect.size.height;
    // A flip swaps the texture fractions while the corners keep their order, so bl stays the lower
    // left. The margins are mirrored in getOffsetPosition; both halves are needed for a trimmed
    // picture to flip as a whole.
    const float left = m_flippedX ? 1.0f : 0.0f;
    const float right = 1.0f - left;
    const float bottom = m_flippedY ? 1.0f : 0.0f;
    const float top = 1.0f - bottom;
    m_quad.bl.position = Vec2(x1, y1);
    m_quad.br.position = Vec2(x2, y1);
    m_quad.tl.position = Vec2(x1, y2);
    m_quad.tr.position = Vec2(x2, y2);
    m_quad.bl.texCoords = m_region.texCoords(left, bottom);
    m_quad.br.texCoords = m_region.texCoords(right, bottom);
    m_quad.tl.texCoords = m_region.texCoords(left, top);
    m_quad.tr.texCoords = m_region.texCoords(right, top);
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateGeometry();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateGeometry();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    Node::setOpacityModifyRGB(modify);
    // The corner colours are stored, so a changed flag shows only once they are computed again.
    updateColor();
}

void Sprite::updateColor() {
    const Color4B color = vertexColorOf(*this);
    m_quad.bl.color = color;
    m_quad.br.color = color;
    m_quad.tl.color = color;
    m_quad.tr.color = color;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    // An empty rect is a normal state, for example after create() without a picture, and draws
    // nothing.
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) {
        return;
    }
    QuadsCommand command;
    command.texture = m_texture.get();
    command.quads = &m_quad;
    command.quadCount = 1;
    command.blend = m_blend;
    command.transform = transform;
    renderer.drawQuads(command);
}

}  // namespace engine

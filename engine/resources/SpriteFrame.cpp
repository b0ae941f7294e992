/*
 * Builds autoreleased frames that describe a picture's place in a texture. Both create() overloads
 * and clone() end in the same null check, so none of them yields a frame without a texture.
 */
#include "engine/resources/SpriteFrame.h"

#include "engine/Log.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : m_texture(texture), m_rect(rect), m_rotated(rotated), m_offset(offset), m_originalSize(originalSize) {}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // Describes an untrimmed, upright picture: no offset, and an original size equal to the
    // rectangle's.
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return nullptr;
    }
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

// The copy shares the texture; only the geometry is duplicated.
SpriteFrame* SpriteFrame::clone() const {
    return create(m_texture.get(), m_rect, m_rotated, m_offset, m_originalSize);
}

}  // namespace engine

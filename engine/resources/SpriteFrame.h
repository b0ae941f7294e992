#pragma once

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// A picture inside a texture.
// - rect: where the picture lies in the texture, in pixels with the origin at the texture's
//   top-left corner (as sheets and image editors count). Its size is the picture's upright
//   size; a rotated frame is stored turned 90 degrees clockwise, covering rect.size.height x
//   rect.size.width pixels of the texture.
// - originalSize: the picture's size before its transparent border was trimmed away.
// - offset: how far the centre of the trimmed picture lies from the centre of the original,
//   in points with y up.
class SpriteFrame : public Ref {
public:
    // All autoreleased; null without a texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture = texture; }
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine

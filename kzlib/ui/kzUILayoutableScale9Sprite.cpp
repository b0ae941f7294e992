/*
 * Creates nine-slice sprites from a frame or a frame name and keeps their size when the frame is
 * exchanged.
 */
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

#include "engine/core/RefFactory.h"
#include "engine/resources/SpriteFrameCache.h"

kzUILayoutableScale9Sprite* kzUILayoutableScale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame,
                                                                              const engine::Rect& capInsets) {
    if (frame == nullptr) {
        return nullptr;
    }
    auto* sprite = new kzUILayoutableScale9Sprite();
    return engine::finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

kzUILayoutableScale9Sprite* kzUILayoutableScale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                                                  const engine::Rect& capInsets) {
    // A name that yields no frame passes on as null and ends as a null result.
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name), capInsets);
}

void kzUILayoutableScale9Sprite::setSpriteFrame(engine::SpriteFrame* frame) {
    // Read before the base call, which may resize the sprite to the new frame, and put back
    // afterwards.
    const engine::Size size = getContentSize();
    engine::Scale9Sprite::setSpriteFrame(frame);
    setContentSize(size);
}

/*
 * Creates sprites from an image file, a texture, a frame or a frame name, and applies their layout
 * when they enter the scene. The file and name variants only look up their resource; the null
 * checks sit in the two methods they forward to.
 */
#include "kzlib/ui/kzUILayoutableSprite.h"

#include "engine/core/RefFactory.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

kzUILayoutableSprite* kzUILayoutableSprite::create(const std::string& file) {
    return createWithTexture(engine::TextureCache::getInstance().addImage(file));
}

kzUILayoutableSprite* kzUILayoutableSprite::createWithTexture(engine::Texture2D* texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    auto* sprite = new kzUILayoutableSprite();
    // The rectangle spans the whole texture in pixels.
    const bool initialised = sprite->initWithTexture(
        texture, engine::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                 static_cast<float>(texture->getPixelsHigh())),
        false);
    return engine::finishCreate(sprite, initialised);
}

kzUILayoutableSprite* kzUILayoutableSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) {
        return nullptr;
    }
    auto* sprite = new kzUILayoutableSprite();
    return engine::finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

kzUILayoutableSprite* kzUILayoutableSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void kzUILayoutableSprite::onEnter() {
    engine::Sprite::onEnter();
    // The base call has to run first, because _ApplyLayout returns without effect while the node
    // is not running.
    _ApplyLayout();
}

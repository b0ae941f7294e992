/*
 * Makes buttons from a single name and applies their layout when they enter the scene. Creation
 * and UpdateSprites share one lookup that turns the name into a normal and a pressed sprite; a
 * missing normal one then becomes an empty node, while a missing pressed one stays null.
 */
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/RefFactory.h"
#include "engine/resources/AnimationCache.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"

kzUILayoutableMenuItemSprite* kzUILayoutableMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                                   Callback callback) {
    auto* item = new kzUILayoutableMenuItemSprite();
    return engine::finishCreate(item, item->initWithNormalSprite(normal, selected, std::move(callback)));
}

// Both pointers must be null on entry: the single-frame and animation branches never write
// selected, so a stale value would come back as a pressed image. The name "ok" leads to "ok.png"
// and "ok_down.png", whereas "ok.png" gives only a normal sprite.
void kzUILayoutableMenuItemSprite::createSpritesFromSpriteFrameOrAnim(const std::string& name,
                                                                      engine::Sprite*& normal,
                                                                      engine::Sprite*& selected) {
    if (name.find(".png") != std::string::npos) {
        normal = engine::Sprite::createWithSpriteFrameName(name);
        return;
    }
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(name);
    if (animation != nullptr && !animation->getFrames().empty()) {
        // The first frame gives the sprite its picture before the endless animation has taken its
        // first step.
        normal = engine::Sprite::createWithSpriteFrame(animation->getFrames().front().get());
        if (normal != nullptr) {
            normal->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        }
        return;
    }
    normal = engine::Sprite::createWithSpriteFrameName(name + ".png");
    selected = engine::Sprite::createWithSpriteFrameName(name + "_down.png");
}

engine::Node* kzUILayoutableMenuItemSprite::_NormalOrStandIn(engine::Sprite* normal, const std::string& name) {
    if (normal != nullptr) {
        return normal;
    }
    kzLogError("no image for the button %s", name.c_str());
    return engine::Node::create();
}

kzUILayoutableMenuItemSprite* kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim(const std::string& name,
                                                                                        Callback callback) {
    engine::Sprite* normal = nullptr;
    engine::Sprite* selected = nullptr;
    createSpritesFromSpriteFrameOrAnim(name, normal, selected);
    return create(_NormalOrStandIn(normal, name), selected, std::move(callback));
}

void kzUILayoutableMenuItemSprite::UpdateSprites(const std::string& name) {
    engine::Sprite* normal = nullptr;
    engine::Sprite* selected = nullptr;
    createSpritesFromSpriteFrameOrAnim(name, normal, selected);
    setNormalImage(_NormalOrStandIn(normal, name));
    // Set even when null, so that a pressed image belonging to the previous name does not stay
    // behind.
    setSelectedImage(selected);
}

void kzUILayoutableMenuItemSprite::onEnter() {
    kzMenuItemSprite::onEnter();
    _ApplyLayout();
}

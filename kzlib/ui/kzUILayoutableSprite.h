#pragma once

#include <string>

#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzUILayoutable.h"

// A sprite placed by layouts.
class kzUILayoutableSprite : public engine::Sprite, public kzUILayoutable {
public:
    // Autoreleased; null when the image or frame is missing.
    static kzUILayoutableSprite* create(const std::string& file);
    static kzUILayoutableSprite* createWithTexture(engine::Texture2D* texture);
    static kzUILayoutableSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static kzUILayoutableSprite* createWithSpriteFrameName(const std::string& name);

    engine::Node* GetNode() override { return this; }
    void onEnter() override;

protected:
    kzUILayoutableSprite() = default;
};

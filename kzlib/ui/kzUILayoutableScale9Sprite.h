#pragma once

#include <string>

#include "engine/widgets/Scale9Sprite.h"
#include "kzlib/ui/kzUILayoutable.h"

// A nine-slice sprite placed by layouts. It does not apply its layout on entering the scene:
// its users place it directly.
class kzUILayoutableScale9Sprite : public engine::Scale9Sprite, public kzUILayoutable {
public:
    // Autoreleased; null for a missing frame.
    static kzUILayoutableScale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& capInsets);
    static kzUILayoutableScale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                                 const engine::Rect& capInsets);

    engine::Node* GetNode() override { return this; }
    // A new frame keeps the stretched size.
    void setSpriteFrame(engine::SpriteFrame* frame) override;
    using engine::Scale9Sprite::setSpriteFrame;

protected:
    kzUILayoutableScale9Sprite() = default;
};

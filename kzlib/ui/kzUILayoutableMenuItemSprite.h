#pragma once

#include <string>

#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutable.h"

namespace engine {
class Sprite;
}

// A button placed by layouts, with images made from a frame name or an animation.
class kzUILayoutableMenuItemSprite : public kzMenuItemSprite, public kzUILayoutable {
public:
    // Autoreleased; selected may be null.
    static kzUILayoutableMenuItemSprite* create(engine::Node* normal, engine::Node* selected, Callback callback);
    // The first rule that applies: a name holding ".png" is one frame (no pressed image); an
    // animation of that name is played forever (no pressed image); otherwise the frames
    // name + ".png" and name + "_down.png". Images that do not exist stay null.
    static void createSpritesFromSpriteFrameOrAnim(const std::string& name, engine::Sprite*& normal,
                                                   engine::Sprite*& selected);
    // A missing normal image is replaced by an empty node (and reported), so the button exists
    // but shows nothing and cannot be hit.
    static kzUILayoutableMenuItemSprite* createWithSpriteFrameOrAnim(const std::string& name, Callback callback);
    void UpdateSprites(const std::string& name);

    engine::Node* GetNode() override { return this; }
    void onEnter() override;

protected:
    kzUILayoutableMenuItemSprite() = default;

private:
    static engine::Node* _NormalOrStandIn(engine::Sprite* normal, const std::string& name);
};

/*
 * Loads up to three sprites from image files and passes them to the sprite item's init, giving
 * null when a wanted picture fails to load.
 */
#include "engine/widgets/MenuItemImage.h"

#include "engine/core/RefFactory.h"
#include "engine/widgets/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    Sprite* normal = Sprite::create(normalFile);
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    // An empty name just leaves its image out, but a given name that does not load cancels the
    // whole item.
    if (!normal || (!selectedFile.empty() && !selected) || (!disabledFile.empty() && !disabled)) {
        return nullptr;
    }
    auto* item = new MenuItemImage();
    return finishCreate(item, item->initWithNormalSprite(normal, selected, disabled, std::move(callback)));
}

}  // namespace engine

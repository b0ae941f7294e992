#pragma once

#include <string>

#include "engine/widgets/MenuItemSprite.h"

namespace engine {

// A sprite menu item made from image files; empty names mean no such image.
class MenuItemImage : public MenuItemSprite {
public:
    // Autoreleased; null when an image named cannot be loaded.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = {}, Callback callback = {});

protected:
    MenuItemImage() = default;
};

}  // namespace engine

/*
 * Shows one of up to three child nodes, chosen by the item's enabled and selected state. A new
 * image goes through replaceImage and a state change through the base class; both then lead to
 * updateImages, which sets what is visible. The normal image is required, since it gives the item
 * its size and stands in for the others.
 */
#include "engine/widgets/MenuItemSprite.h"

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    return finishCreate(item, item->initWithNormalSprite(normal, selected, disabled, std::move(callback)));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) {
        log("MenuItemSprite: no normal image");
        return false;
    }
    if (!initWithCallback(std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot.get() == image) {
        return;
    }
    if (slot) {
        removeChild(slot.get(), true);
    }
    slot = image;
    if (image) {
        // An image that still has another parent is detached first, without cleanup, so that
        // addChild gets a node with no parent.
        if (image->getParent()) {
            image->removeFromParentAndCleanup(false);
        }
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) {
        log("MenuItemSprite: a normal image is required");
        return;
    }
    replaceImage(m_normal, image);
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::updateImages() {
    Node* shown = m_normal.get();
    // A disabled item does not show the selected image even while pressed; lacking a disabled
    // image, it falls back to the normal one.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled.get();
    } else if (isEnabled() && isSelected() && m_selectedImage) {
        shown = m_selectedImage.get();
    }
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    // The base call goes first because updateImages reads the state it changes.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

}  // namespace engine

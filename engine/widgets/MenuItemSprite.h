#pragma once

#include "engine/core/RefPtr.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item drawn by images: the normal one, and optionally one shown while selected and
// one shown while disabled (the normal one stands in for a missing one). Images are any
// nodes, kept as children at the item's origin; the item's content size is the normal
// image's.
class MenuItemSprite : public MenuItem {
public:
    // Autoreleased; null without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    // Null removes it.
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void updateImages();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selectedImage;
    RefPtr<Node> m_disabled;
};

}  // namespace engine

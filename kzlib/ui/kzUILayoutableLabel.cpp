/*
 * Builds a bitmap-font label and applies its current layout each time it enters the scene.
 */
#include "kzlib/ui/kzUILayoutableLabel.h"

kzUILayoutableLabel* kzUILayoutableLabel::createWithBMFont(const std::string& font, const std::string& text,
                                                           engine::TextHAlignment alignment, int maxLineWidth,
                                                           const engine::Vec2& imageOffset) {
    auto* label = new kzUILayoutableLabel();
    if (!label->init() || !label->setBMFontFilePath(font, imageOffset)) {
        // The label is not autoreleased yet at this point, so the reference from new has to be
        // given back by hand.
        label->release();
        return nullptr;
    }
    label->setAlignment(alignment);
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setString(text);
    label->autorelease();
    return label;
}

void kzUILayoutableLabel::onEnter() {
    kzLabel::onEnter();
    _ApplyLayout();
}

/*
 * Sizes a menu item to its child label and swaps the label's colour on disabling, putting the
 * remembered one back on enabling.
 */
#include "engine/widgets/MenuItemLabel.h"

#include "engine/Log.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    if (!label) {
        log("MenuItemLabel: no label");
        return nullptr;
    }
    auto* item = new MenuItemLabel();
    if (!item->initWithCallback(std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->setLabel(label);
    item->autorelease();
    return item;
}

void MenuItemLabel::setLabel(Label* label) {
    if (!label || label == m_label.get()) {
        return;
    }
    if (m_label) {
        // The old label is removed before m_label changes, because the pointer still names the
        // child to take out.
        removeChild(m_label.get(), true);
    }
    m_label = label;
    m_enabledColor = label->getColor();
    label->setAnchorPoint(Vec2());
    label->setPosition(Vec2());
    addChild(label);
    updateSize();
}

void MenuItemLabel::updateSize() {
    if (m_label) {
        setContentSize(m_label->getContentSize());
    }
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    m_disabledColor = color;
    if (!isEnabled() && m_label) {
        m_label->setColor(color);
    }
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Only a real change counts: disabling twice would otherwise store the disabled colour as the
    // enabled one. The base call comes last because isEnabled() must still give the old state
    // here.
    if (enabled != isEnabled() && m_label) {
        if (!enabled) {
            m_enabledColor = m_label->getColor();
        }
        m_label->setColor(enabled ? m_enabledColor : m_disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine

#pragma once

#include "engine/core/RefPtr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item showing a label; its content size follows the label's. Disabled, the label
// takes the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    // Autoreleased; null without a label.
    static MenuItemLabel* create(Label* label, Callback callback = {});

    void setLabel(Label* label);
    Label* getLabel() const { return m_label.get(); }
    // Re-reads the label's size after its text changed.
    void updateSize();
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    RefPtr<Label> m_label;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_enabledColor;
};

}  // namespace engine

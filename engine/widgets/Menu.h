#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Touch;

// Dispatches touches to its MenuItem children. A touch that begins on an enabled, visible
// item (the top-most when several overlap) is claimed and swallowed; one that begins
// elsewhere goes on to the listeners below. While it moves the item under it is selected
// and the one it left unselected; released on an item, that item is unselected and then
// activated. One touch at a time. A menu sits at its parent's origin with no size and
// cascades its opacity and colour to its items.
class Menu : public Node {
public:
    // Autoreleased.
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    bool init() override;

    // A disabled menu ignores new touches; a press in progress still ends normally.
    void setEnabled(bool enabled);
    // With releasePress, a press in progress is dropped: its item is unselected and will not
    // be activated.
    void setEnabled(bool enabled, bool releasePress);
    bool isEnabled() const { return m_enabled; }

    // The item a touch presses now, or null.
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

    void onExit() override;

protected:
    Menu() = default;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    MenuItem* itemAt(const Vec2& worldPoint) const;
    bool isShown() const;
    void releasePress();

    bool m_enabled = true;
    RefPtr<MenuItem> m_selectedItem;
    const Touch* m_touch = nullptr;
    bool m_tracking = false;
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A touchable element of a Menu. The menu calls selected() when a touch presses the item,
// unselected() when the touch leaves it or ends, and activate() when the touch is released
// on it; activate runs the callback while the item is enabled.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // Autoreleased; an item without images whose size is set by hand.
    static MenuItem* create(Callback callback = {});

    bool initWithCallback(Callback callback);
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    virtual void selected();
    virtual void unselected();
    virtual void activate();
    bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The hit area is the content box scaled about its centre by this factor (1 by default).
    void setHitSizeFactor(float factor) { m_hitSizeFactor = factor; }
    float getHitSizeFactor() const { return m_hitSizeFactor; }
    // The hit area in the item's own space.
    Rect getHitRect() const;
    bool hitTest(const Vec2& worldPoint) const;

    // Where the touch that presses the item was last seen, in the item's own space.
    const Vec2& getTouchLocation() const { return m_touchLocation; }
    void setTouchLocation(const Vec2& location) { m_touchLocation = location; }

protected:
    MenuItem() = default;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
    float m_hitSizeFactor = 1.0f;
    Vec2 m_touchLocation;
};

}  // namespace engine

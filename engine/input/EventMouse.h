#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/Event.h"
#include "engine/input/MouseButton.h"

namespace engine {

class EventMouse : public Event {
public:
    enum class MouseEventType { Down, Up, Move, Scroll };

    EventMouse(MouseEventType type, MouseButton button, const Vec2& location, const Vec2& locationInView)
        : Event(Type::Mouse), m_mouseType(type), m_button(button), m_location(location), m_locationInView(locationInView) {}

    MouseEventType getMouseEventType() const { return m_mouseType; }
    MouseButton getMouseButton() const { return m_button; }
    // Design points, origin bottom-left, y up (the space of touches and nodes).
    const Vec2& getLocation() const { return m_location; }
    // Frame pixels with y measured down from the top edge, as window systems report it.
    const Vec2& getLocationInView() const { return m_locationInView; }
    float getScrollX() const { return m_scrollX; }
    float getScrollY() const { return m_scrollY; }
    void setScroll(float x, float y) {
        m_scrollX = x;
        m_scrollY = y;
    }

private:
    MouseEventType m_mouseType;
    MouseButton m_button;
    Vec2 m_location;
    Vec2 m_locationInView;
    float m_scrollX = 0.0f;
    float m_scrollY = 0.0f;
};

}  // namespace engine

/*
 * Mouse listener, tagged Type::Mouse for its base, with separate callbacks for press, release,
 * movement and scrolling; all four start empty and take the EventMouse alone.
 */
#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine {

class EventMouse;

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    EventListenerMouse() : EventListener(Type::Mouse) {}
};

}  // namespace engine

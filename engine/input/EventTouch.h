/*
 * Touch event with one phase code for its whole list of touches; the list is moved in, but the
 * Touch objects stay plain pointers that it never deletes.
 */
#pragma once

#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    EventTouch(EventCode code, std::vector<Touch*> touches) : Event(Type::Touch), m_code(code), m_touches(std::move(touches)) {}

    EventCode getEventCode() const { return m_code; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }

private:
    EventCode m_code;
    std::vector<Touch*> m_touches;
};

}  // namespace engine

/*
 * Carries a single key press or release to the keyboard listeners; the pressed flag decides which
 * of their callbacks runs.
 */
#pragma once

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), m_key(key), m_pressed(pressed) {}

    KeyCode getKeyCode() const { return m_key; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_key;
    bool m_pressed;
};

}  // namespace engine

#pragma once

#include <SDL_events.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Size.h"
#include "engine/window/SessionScript.h"

namespace engine {

// Plays a session script as the SDL events a person at the window would cause. Called once
// before each frame with that frame's time; a press and its release are a frame apart, so
// the frame between them sees the press. Waits and drags last their time in frames' time.
class SessionPlayer {
public:
    struct Due {
        std::vector<SDL_Event> events;
        // To be written after the coming frame.
        std::vector<std::string> screenshots;
        // The window's new size in points, to be taken after the coming frame.
        std::optional<Size> resize;
    };

    SessionPlayer(SessionScript script, std::uint32_t windowId);

    Due advance(float dt);
    bool isFinished() const { return m_next >= m_script.getSteps().size(); }

private:
    void finishStep();
    void button(Due& due, const SessionScript::Step& step, const Vec2& at, bool pressed) const;
    void moveTo(Due& due, const SessionScript::Step& step, const Vec2& at) const;
    void key(Due& due, SDL_Keycode key, bool pressed) const;
    void close(Due& due) const;

    SessionScript m_script;
    std::uint32_t m_windowId;
    std::size_t m_next = 0;
    // Whether the current step has begun (its press sent), and its time so far.
    bool m_started = false;
    float m_elapsed = 0;
};

}  // namespace engine

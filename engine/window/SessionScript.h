#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// The steps of a scripted session, one a line, run one after another; blank lines and what
// follows '#' are ignored:
//   wait SECONDS                      nothing happens for that long
//   tap X Y [right]                   press, and release a frame later
//   drag X1 Y1 X2 Y2 SECONDS [right]  press, move there over that time, release
//   key NAME                          press and release a key: back, or an SDL key name
//   screenshot FILE                   write the next frame as PNG
//   resize WIDTH HEIGHT               the window takes that size in points after the next
//                                     frame: a screen change, as a rotation gives on a phone
//   close                             close the window, as its close button does
// Points are window points from the top-left corner (a screenshot's pixels at scale 1);
// "right" uses the right mouse button instead of the left.
class SessionScript {
public:
    struct Step {
        enum class Kind { Wait, Tap, Drag, Key, Screenshot, Resize, Close };

        Kind kind = Kind::Wait;
        float seconds = 0;
        Vec2 from;
        Vec2 to;
        bool rightButton = false;
        SDL_Keycode key = SDLK_UNKNOWN;
        std::string file;
        int width = 0;
        int height = 0;
    };

    // Null after a log line naming the source and the line of the first fault.
    static std::optional<SessionScript> parse(const std::string& text, const std::string& sourceName);
    static std::optional<SessionScript> load(const std::string& path);

    const std::vector<Step>& getSteps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

}  // namespace engine

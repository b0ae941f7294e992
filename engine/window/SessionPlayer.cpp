/*
 * Walks through the script's steps, turning them into SDL events, screenshot names and a resize
 * collected in one Due per frame. One call to advance may finish several steps, and it returns
 * early where a step must wait for a later frame. The index, started flag and elapsed time carry
 * the current step between calls, and finishStep resets them together.
 */
#include "engine/window/SessionPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Step = SessionScript::Step;

// Float sums of frame times may fall just short of a whole wait.
constexpr float kTimeSlack = 1e-4f;

// Rounds to the nearest whole point, halves away from zero: 10.5 becomes 11.
int windowCoordinate(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

SessionPlayer::SessionPlayer(SessionScript script, std::uint32_t windowId)
    : m_script(std::move(script)), m_windowId(windowId) {}

// Both fields must be cleared here, or the next step would skip its press or inherit time already
// spent.
void SessionPlayer::finishStep() {
    ++m_next;
    m_started = false;
    m_elapsed = 0;
}

SessionPlayer::Due SessionPlayer::advance(float dt) {
    Due due;
    float time = dt;
    while (!isFinished()) {
        const Step& step = m_script.getSteps()[m_next];
        switch (step.kind) {
            case Step::Kind::Wait:
                // With frames of 0.04 s, a wait of 0.1 s ends on the third at 0.12 and hands 0.02
                // on. The slack can end a wait slightly early, hence the clamp to zero below.
                m_elapsed += time;
                time = 0;
                if (m_elapsed + kTimeSlack < step.seconds) {
                    return due;
                }
                // What the wait did not use goes on to the next step.
                time = std::max(0.0f, m_elapsed - step.seconds);
                finishStep();
                break;
            case Step::Kind::Tap:
                if (!m_started) {
                    button(due, step, step.from, true);
                    m_started = true;
                    return due;
                }
                // The release uses up no time, so a wait that follows counts this whole frame, and
                // a following tap presses in this same call.
                button(due, step, step.from, false);
                finishStep();
                break;
            case Step::Kind::Drag: {
                if (!m_started) {
                    button(due, step, step.from, true);
                    m_started = true;
                    return due;
                }
                m_elapsed += time;
                time = 0;
                // A drag of zero seconds goes straight to its end, one frame after the press, and
                // avoids a division by zero.
                const float progress = step.seconds > 0 ? std::min(1.0f, m_elapsed / step.seconds) : 1.0f;
                moveTo(due, step, step.from + (step.to - step.from) * progress);
                if (progress < 1.0f && m_elapsed + kTimeSlack < step.seconds) {
                    return due;
                }
                // Released at the exact end point, even if the slack ended the drag with progress
                // just under 1.
                button(due, step, step.to, false);
                finishStep();
                break;
            }
            case Step::Kind::Key:
                if (!m_started) {
                    key(due, step.key, true);
                    m_started = true;
                    return due;
                }
                key(due, step.key, false);
                finishStep();
                break;
            case Step::Kind::Screenshot:
                // The frame shows what came before; what follows starts a frame later.
                due.screenshots.push_back(step.file);
                finishStep();
                return due;
            case Step::Kind::Resize:
                // Like a rotation, the new size is seen from the frame after the next on.
                due.resize = Size(static_cast<float>(step.width), static_cast<float>(step.height));
                // Returning right after this keeps a second resize from overwriting the first in
                // the same Due.
                finishStep();
                return due;
            case Step::Kind::Close:
                close(due);
                finishStep();
                return due;
        }
    }
    return due;
}

void SessionPlayer::button(Due& due, const Step& step, const Vec2& at, bool pressed) const {
    // Zeroing leaves the mouse id at 0 rather than SDL_TOUCH_MOUSEID, whose events SdlEventRouter
    // ignores.
    SDL_Event event{};
    event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = m_windowId;
    event.button.button = step.rightButton ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = windowCoordinate(at.x);
    event.button.y = windowCoordinate(at.y);
    due.events.push_back(event);
}

void SessionPlayer::moveTo(Due& due, const Step& step, const Vec2& at) const {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = m_windowId;
    event.motion.state = step.rightButton ? SDL_BUTTON_RMASK : SDL_BUTTON_LMASK;
    event.motion.x = windowCoordinate(at.x);
    event.motion.y = windowCoordinate(at.y);
    due.events.push_back(event);
}

void SessionPlayer::key(Due& due, SDL_Keycode key, bool pressed) const {
    // The repeat count stays 0, so SdlEventRouter does not discard the key as a repeat.
    SDL_Event event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = m_windowId;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    due.events.push_back(event);
}

void SessionPlayer::close(Due& due) const {
    // What SDL sends when the close button of the last window is pressed.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = m_windowId;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    due.events.push_back(event);
    // SdlEventRouter passes over the close event; it is this quit that makes its handle return
    // false.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    due.events.push_back(quit);
}

}  // namespace engine

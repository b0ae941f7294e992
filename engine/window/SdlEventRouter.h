#pragma once

#include <SDL_events.h>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

class Application;

// Hands SDL's events to the engine and the application, as a phone would deliver them:
// - mouse buttons are mouse events and also touches: the left button a touch of source 0,
//   the right one of source 1, moving while they are held;
// - Escape, Backspace and the Android back key are the back key;
// - a resized window is the screen-size call-in (in pixels); minimising and restoring send
//   the application to the background and back.
// Positions arrive in window points from the top-left corner and reach the view in frame
// pixels from the bottom-left.
class SdlEventRouter {
public:
    explicit SdlEventRouter(Application& application);

    // The window in points and its drawable in pixels, which fix how points become pixels.
    void setWindowSize(const Size& points, const Size& pixels);
    // False for a request to quit (the window closed).
    bool handle(const SDL_Event& event);
    bool isMinimized() const { return m_minimized; }

private:
    // 1 in a direction the window has no size in yet.
    Vec2 pixelsPerPoint() const;
    Vec2 toFramePixels(int x, int y) const;
    void handleButton(const SDL_MouseButtonEvent& event, bool pressed);
    void handleMotion(const SDL_MouseMotionEvent& event);
    void handleKey(const SDL_KeyboardEvent& event, bool pressed);
    void handleWindow(const SDL_WindowEvent& event);

    Application& m_application;
    Size m_points;
    Size m_pixels;
    bool m_leftDown = false;
    bool m_rightDown = false;
    bool m_minimized = false;
};

}  // namespace engine

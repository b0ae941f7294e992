/*
 * Sorts SDL events by type and passes each to a handler, which calls the Director's current view
 * for input or the application for window changes. The view is looked up anew for each event, and
 * input that finds none is dropped. Pointer positions are scaled by the sizes last given to
 * setWindowSize, so those must be set before clicks can land correctly. The held-button flags set
 * by handleButton decide which touches handleMotion moves.
 */
#include "engine/window/SdlEventRouter.h"

#include <cmath>

#include "engine/host/Application.h"
#include "engine/input/TouchPoint.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

namespace engine {
namespace {

// Each number fills both the first and third field of its button's TouchPoint, so begin, move and
// end of one press carry the same values and the two buttons stay apart.
constexpr int kLeftSource = 0;
constexpr int kRightSource = 1;

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

SdlEventRouter::SdlEventRouter(Application& application) : m_application(application) {}

void SdlEventRouter::setWindowSize(const Size& points, const Size& pixels) {
    m_points = points;
    m_pixels = pixels;
}

// A window 800 points wide with a 1600-pixel drawable gives 2. The fallback of 1 avoids dividing
// by zero before a size is known.
Vec2 SdlEventRouter::pixelsPerPoint() const {
    return Vec2(m_points.width > 0 ? m_pixels.width / m_points.width : 1.0f,
                m_points.height > 0 ? m_pixels.height / m_points.height : 1.0f);
}

Vec2 SdlEventRouter::toFramePixels(int x, int y) const {
    // In a window 600 points and 1200 pixels high, y = 0 becomes 1200 - 0.5 * 2 = 1199 and y = 599
    // becomes 1, so the vertical axis is flipped.
    const Vec2 scale = pixelsPerPoint();
    // The pixel's centre, so a click lands on the pixel under the pointer.
    return Vec2((static_cast<float>(x) + 0.5f) * scale.x, m_pixels.height - (static_cast<float>(y) + 0.5f) * scale.y);
}

bool SdlEventRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The sole false result; events that are ignored still return true, so the caller
            // keeps running.
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            handleMotion(event.motion);
            break;
        case SDL_MOUSEWHEEL:
            if (GLView* view = Director::getInstance()->getOpenGLView()) {
                view->handleMouseScroll(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        default:
            break;
    }
    return true;
}

void SdlEventRouter::handleButton(const SDL_MouseButtonEvent& event, bool pressed) {
    GLView* view = Director::getInstance()->getOpenGLView();
    // Touch screens report their fingers as mouse clicks too; those are not ours to turn.
    if (view == nullptr || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vec2 location = toFramePixels(event.x, event.y);
    // The middle button leaves held null and so causes no touch; further buttons also reach the
    // view, as None.
    MouseButton button = MouseButton::None;
    bool* held = nullptr;
    int source = kLeftSource;
    if (event.button == SDL_BUTTON_LEFT) {
        button = MouseButton::Left;
        held = &m_leftDown;
    } else if (event.button == SDL_BUTTON_RIGHT) {
        button = MouseButton::Right;
        held = &m_rightDown;
        source = kRightSource;
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        button = MouseButton::Middle;
    }
    // The mouse event goes out before the held check below, so a repeated press is still reported
    // as a mouse event though it begins no second touch.
    if (pressed) {
        view->handleMouseDown(button, location);
    } else {
        view->handleMouseUp(button, location);
    }
    // A press seen twice (or a release without one) is not a new touch.
    if (held == nullptr || *held == pressed) {
        return;
    }
    *held = pressed;
    const std::vector<TouchPoint> touch = {TouchPoint{source, location, source}};
    if (pressed) {
        view->handleTouchesBegin(touch);
    } else {
        view->handleTouchesEnd(touch);
    }
}

void SdlEventRouter::handleMotion(const SDL_MouseMotionEvent& event) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view == nullptr || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vec2 location = toFramePixels(event.x, event.y);
    view->handleMouseMove(location);
    // With both buttons held, one call carries two touches at the same location; with neither
    // held, only the mouse move is sent.
    std::vector<TouchPoint> touches;
    if (m_leftDown) {
        touches.push_back(TouchPoint{kLeftSource, location, kLeftSource});
    }
    if (m_rightDown) {
        touches.push_back(TouchPoint{kRightSource, location, kRightSource});
    }
    if (!touches.empty()) {
        view->handleTouchesMove(touches);
    }
}

void SdlEventRouter::handleKey(const SDL_KeyboardEvent& event, bool pressed) {
    GLView* view = Director::getInstance()->getOpenGLView();
    // SDL repeats key-down while a key is held; dropping the repeats gives one press per hold.
    if (view == nullptr || event.repeat != 0 || !isBackKey(event.keysym.sym)) {
        return;
    }
    if (pressed) {
        view->handleKeyPressed(KeyCode::Back);
    } else {
        view->handleKeyReleased(KeyCode::Back);
    }
}

void SdlEventRouter::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event carries only points, so the old ratio must be read before setWindowSize
            // replaces the sizes. At ratio 2, a resize to 1000 by 700 points gives 2000 by 1400
            // pixels.
            const Vec2 scale = pixelsPerPoint();
            const Size points(static_cast<float>(event.data1), static_cast<float>(event.data2));
            setWindowSize(points, Size(std::round(points.width * scale.x), std::round(points.height * scale.y)));
            m_application.onScreenSizeChanged(static_cast<int>(m_pixels.width), static_cast<int>(m_pixels.height));
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the two calls: a second minimise in a row does not send the
            // application to the background again.
            if (!m_minimized) {
                m_minimized = true;
                m_application.onEnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Restoring also follows un-maximising: only a minimised window comes back.
            if (m_minimized) {
                m_minimized = false;
                m_application.onEnterForeground();
            }
            break;
        default:
            break;
    }
}

}  // namespace engine

/*
 * Maps between frame pixels and design points, and turns raw input into events. A change of frame
 * size or design resolution goes through updateScale(), which derives the scales and adjusted
 * design size that the viewport, visible area and point conversion are computed from. Input points
 * pass through that conversion, are wrapped in an event and dispatched before the handle call
 * returns. Touches persist between calls, owned by m_touches, and the last mouse position is
 * remembered; keys leave no state here.
 */
#include "engine/view/GLView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventMouse.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scheduler/Director.h"

namespace engine {

GLView::GLView(const std::string& name) : m_name(name) {}

GLView::~GLView() = default;

GLView* GLView::create(const std::string& name) {
    auto* view = new GLView(name);
    view->autorelease();
    return view;
}

GLView* GLView::createWithFrameSize(const std::string& name, const Size& frameSize) {
    GLView* view = create(name);
    view->setFrameSize(frameSize.width, frameSize.height);
    // The design equals the frame, so for a positive size the scale is 1 until either is changed.
    view->setDesignResolutionSize(frameSize.width, frameSize.height, ResolutionPolicy::NO_BORDER);
    return view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A rejected size leaves the earlier resolution and policy in force.
    if (width <= 0.0f || height <= 0.0f) {
        log("Error: invalid design resolution");
        return;
    }
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

void GLView::updateScale() {
    // Starts from the requested size each time, so the adjustments made below for one frame size
    // do not carry over into the next.
    m_designSize = m_requestedDesignSize;
    if (m_requestedDesignSize.width <= 0.0f || m_requestedDesignSize.height <= 0.0f || m_frameSize.width <= 0.0f ||
        m_frameSize.height <= 0.0f) {
        // Scales are divisors in the conversions, so they fall back to 1 while a size is missing.
        m_scaleX = m_scaleY = 1.0f;
        return;
    }
    // For a 1920x1080 frame and a 960x640 design the scales are 2 and 1.6875. NO_BORDER takes 2
    // for both, SHOW_ALL 1.6875.
    m_scaleX = m_frameSize.width / m_requestedDesignSize.width;
    m_scaleY = m_frameSize.height / m_requestedDesignSize.height;
    switch (m_policy) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::NO_BORDER:
            m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            m_scaleX = m_scaleY;
            // Rounded up to a whole number: 1920 / 1.6875 is about 1137.8, giving a design width
            // of 1138.
            m_designSize.width = std::ceil(m_frameSize.width / m_scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            m_scaleY = m_scaleX;
            m_designSize.height = std::ceil(m_frameSize.height / m_scaleY);
            break;
    }
}

// Centres the scaled design in the frame. In the 1920x1080 example NO_BORDER gives 1920x1280 at
// (0, -100), the negative origin marking what is cut off; SHOW_ALL gives 1620x1080 at (150, 0),
// leaving side borders.
Rect GLView::getViewPortRect() const {
    const float width = m_designSize.width * m_scaleX;
    const float height = m_designSize.height * m_scaleY;
    return Rect((m_frameSize.width - width) / 2.0f, (m_frameSize.height - height) / 2.0f, width, height);
}

Size GLView::getVisibleSize() const {
    // Only this policy crops the design: at scale 2 a 1920x1080 frame shows 960x540 of the
    // 960x640.
    if (m_policy == ResolutionPolicy::NO_BORDER && m_frameSize.width > 0.0f) {
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    }
    return m_designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    // Half of what is cropped on each axis, here (0, 50); zero when the whole design is visible.
    return Vec2((m_designSize.width - visible.width) / 2.0f, (m_designSize.height - visible.height) / 2.0f);
}

void GLView::setSafeAreaRect(const Rect& rect) {
    m_safeArea = rect;
    m_hasSafeArea = true;
}

void GLView::clearSafeAreaRect() { m_hasSafeArea = false; }

Rect GLView::getSafeAreaRect() const {
    if (m_hasSafeArea) {
        return m_safeArea;
    }
    // Computed on each call, so it follows later size changes, whereas a rectangle that was set
    // stays as given.
    return Rect(getVisibleOrigin(), getVisibleSize());
}

// Undoes the viewport's offset and then its scale: with the viewport at (0, -100) and scale 2, the
// frame's centre (960, 540) becomes (480, 320), the design's centre.
Vec2 GLView::convertToDesign(const Vec2& framePoint) const {
    const Rect viewPort = getViewPortRect();
    return Vec2((framePoint.x - viewPort.origin.x) / m_scaleX, (framePoint.y - viewPort.origin.y) / m_scaleY);
}

void GLView::handleTouchesBegin(const std::vector<TouchPoint>& points) { dispatchTouches(TouchPhase::Began, points); }

void GLView::handleTouchesMove(const std::vector<TouchPoint>& points) { dispatchTouches(TouchPhase::Moved, points); }

void GLView::handleTouchesEnd(const std::vector<TouchPoint>& points) { dispatchTouches(TouchPhase::Ended, points); }

void GLView::handleTouchesCancel(const std::vector<TouchPoint>& points) {
    dispatchTouches(TouchPhase::Cancelled, points);
}

// Began creates a touch for each new id; the other phases update known touches and silently skip
// unknown ids. The accepted points go out together in one event, and nothing is sent if none is
// left.
void GLView::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        auto found = m_touches.find(point.id);
        if (phase == TouchPhase::Began) {
            if (found != m_touches.end()) {
                log("Error: touch " + std::to_string(point.id) + " began while down");
                continue;
            }
            auto touch = std::make_unique<Touch>(point.id, convertToDesign(point.location), point.source);
            touch->setLocationInView(point.location);
            // The event gets raw pointers; ownership stays with m_touches.
            touches.push_back(touch.get());
            m_touches.emplace(point.id, std::move(touch));
            m_touchOrder.push_back(point.id);
            continue;
        }
        if (found == m_touches.end()) {
            continue;
        }
        found->second->moveTo(convertToDesign(point.location), point.location);
        touches.push_back(found->second.get());
    }
    if (touches.empty()) {
        return;
    }
    // Indexed by TouchPhase, so the order here must match that enum.
    static constexpr EventTouch::EventCode codes[] = {EventTouch::EventCode::Began, EventTouch::EventCode::Moved,
                                                      EventTouch::EventCode::Ended, EventTouch::EventCode::Cancelled};
    EventTouch event(codes[static_cast<int>(phase)], touches);
    Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(event);
    // Ended touches are removed only after the dispatch, so the event's pointers stay valid and
    // listeners still find them in getAllTouches().
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* touch : touches) {
            const int id = touch->getId();
            std::erase(m_touchOrder, id);
            m_touches.erase(id);
        }
    }
}

std::vector<Touch*> GLView::getAllTouches() const {
    std::vector<Touch*> touches;
    for (int id : m_touchOrder) {
        // at() relies on both containers holding the same ids, so they must be changed together.
        // Going by the map alone would sort by id: touches begun as 7, 3 would come out as 3, 7.
        touches.push_back(m_touches.at(id).get());
    }
    return touches;
}

void GLView::handleKeyPressed(KeyCode key) {
    EventKeyboard event(key, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
}

void GLView::handleKeyReleased(KeyCode key) {
    EventKeyboard event(key, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
}

void GLView::handleMouseMove(const Vec2& framePoint) {
    m_mouseLocation = framePoint;
    dispatchMouse(EventMouse::MouseEventType::Move, MouseButton::None, 0.0f, 0.0f);
}

void GLView::handleMouseDown(MouseButton button, const Vec2& framePoint) {
    m_mouseLocation = framePoint;
    dispatchMouse(EventMouse::MouseEventType::Down, button, 0.0f, 0.0f);
}

void GLView::handleMouseUp(MouseButton button, const Vec2& framePoint) {
    m_mouseLocation = framePoint;
    dispatchMouse(EventMouse::MouseEventType::Up, button, 0.0f, 0.0f);
}

// Scroll input brings no position, so the event uses the one stored by the last move, press or
// release.
void GLView::handleMouseScroll(float scrollX, float scrollY) {
    dispatchMouse(EventMouse::MouseEventType::Scroll, MouseButton::None, scrollX, scrollY);
}

void GLView::dispatchMouse(EventMouse::MouseEventType type, MouseButton button, float scrollX, float scrollY) {
    // Carries the position twice: in design points, and in frame pixels with y flipped to count
    // from the top, so y 200 in a 1080 high frame becomes 880.
    EventMouse event(type, button, convertToDesign(m_mouseLocation),
                     Vec2(m_mouseLocation.x, m_frameSize.height - m_mouseLocation.y));
    event.setScroll(scrollX, scrollY);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/input/EventMouse.h"
#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"
#include "engine/input/TouchPoint.h"
#include "engine/view/ResolutionPolicy.h"

namespace engine {

class Touch;

// The surface the game draws on, as numbers: frame size in pixels, the design resolution
// and its policy, the safe area, DPI and the device's maximum texture size. Platform code
// (or a test) sets them and feeds input through the handle* calls; no graphics API here.
// Input arrives in frame pixels with the origin at the bottom-left, y up.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithFrameSize(const std::string& name, const Size& frameSize);

    const std::string& getName() const { return m_name; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // Adjusted by FIXED_WIDTH / FIXED_HEIGHT to the frame's aspect.
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design rectangle lands in the frame, in pixels.
    Rect getViewPortRect() const;
    // The part of the design rectangle that the frame shows, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Design points. Until one is set it is the visible rectangle.
    void setSafeAreaRect(const Rect& rect);
    void clearSafeAreaRect();
    Rect getSafeAreaRect() const;

    void setDPI(float dpi) { m_dpi = dpi; }
    float getDPI() const { return m_dpi; }
    void setMaxTextureSize(int size) { m_maxTextureSize = size; }
    int getMaxTextureSize() const { return m_maxTextureSize; }

    // Frame pixels to design points.
    Vec2 convertToDesign(const Vec2& framePoint) const;

    // --- input, dispatched at once to the director's event dispatcher
    void handleTouchesBegin(const std::vector<TouchPoint>& points);
    void handleTouchesMove(const std::vector<TouchPoint>& points);
    void handleTouchesEnd(const std::vector<TouchPoint>& points);
    void handleTouchesCancel(const std::vector<TouchPoint>& points);
    // Touches currently down, in the order they began.
    std::vector<Touch*> getAllTouches() const;

    void handleKeyPressed(KeyCode key);
    void handleKeyReleased(KeyCode key);

    void handleMouseMove(const Vec2& framePoint);
    void handleMouseDown(MouseButton button, const Vec2& framePoint);
    void handleMouseUp(MouseButton button, const Vec2& framePoint);
    void handleMouseScroll(float scrollX, float scrollY);

protected:
    explicit GLView(const std::string& name);
    ~GLView() override;

private:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    // At the last mouse location.
    void dispatchMouse(EventMouse::MouseEventType type, MouseButton button, float scrollX, float scrollY);
    void updateScale();

    std::string m_name;
    Size m_frameSize;
    Size m_requestedDesignSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::NO_BORDER;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    bool m_hasSafeArea = false;
    Rect m_safeArea;
    float m_dpi = 160.0f;
    int m_maxTextureSize = 4096;
    Vec2 m_mouseLocation;
    // Keyed by touch id; ordered by begin through m_touchOrder.
    std::map<int, std::unique_ptr<Touch>> m_touches;
    std::vector<int> m_touchOrder;
};

}  // namespace engine

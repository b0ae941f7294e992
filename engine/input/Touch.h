#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// One finger (or mouse button) on the view. Locations are in design points, origin
// bottom-left, y up; the view converts from frame pixels.
class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& location, int source);

    int getId() const { return m_id; }
    // 0 for the primary pointer (every finger), 1 for a secondary mouse button.
    int getSource() const { return m_source; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previousLocation; }
    const Vec2& getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }
    // The location in frame pixels, origin bottom-left, as it reached the view.
    const Vec2& getLocationInView() const { return m_locationInView; }

    void moveTo(const Vec2& location, const Vec2& locationInView);
    void setLocationInView(const Vec2& locationInView) { m_locationInView = locationInView; }

private:
    int m_id = 0;
    int m_source = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
    Vec2 m_locationInView;
};

}  // namespace engine

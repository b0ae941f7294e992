/*
 * Sets up a touch with all its locations equal, then moves it while the start location stays put.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location, int source)
    : m_id(id), m_source(source), m_location(location), m_previousLocation(location), m_startLocation(location),
      m_locationInView(location) {}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
    // Saved before the overwrite, or getDelta would always be zero.
    m_previousLocation = m_location;
    m_location = location;
    m_locationInView = locationInView;
}

}  // namespace engine

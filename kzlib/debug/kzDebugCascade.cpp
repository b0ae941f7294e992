/*
 * Turns the menu's place and the screen's size into a starting corner and a number of steps each
 * way, from which Place() computes any window's corner.
 */
#include "kzlib/debug/kzDebugCascade.h"

#include <algorithm>
#include <cmath>

kzDebugCascade::kzDebugCascade(const ImVec2& menuPos, const ImVec2& menuSize, const ImVec2& windowSize,
                               const ImVec2& display, float step)
    : m_step(std::max(step, 1.0f)) {
    const ImVec2 menuEnd(menuPos.x + menuSize.x + GAP, menuPos.y + menuSize.y + GAP);
    const bool besides = menuEnd.x + windowSize.x <= display.x;
    const bool below = menuEnd.y + windowSize.y <= display.y;
    // Below the menu is chosen only when the window fits there and not to the right; if neither
    // fits, the right side is the start.
    m_origin = besides || !below ? ImVec2(menuEnd.x, menuPos.y) : ImVec2(menuPos.x, menuEnd.y);
    // On a screen too small for either, the windows keep inside it and cover the menu.
    m_origin.x = std::max(0.0f, std::min(m_origin.x, display.x - windowSize.x));
    m_origin.y = std::max(0.0f, std::min(m_origin.y, display.y - windowSize.y));
    // The added one counts the origin itself, so Place() never divides by zero. Room 100 with step
    // 30 gives 4 places: 0, 30, 60 and 90.
    const auto places = [this](float room) { return static_cast<int>(std::floor(std::max(room, 0.0f) / m_step)) + 1; };
    m_placesX = places(display.x - windowSize.x - m_origin.x);
    m_placesY = places(display.y - windowSize.y - m_origin.y);
}

ImVec2 kzDebugCascade::Place(int index) const {
    return ImVec2(m_origin.x + static_cast<float>(index % m_placesX) * m_step,
                  m_origin.y + static_cast<float>(index % m_placesY) * m_step);
}

#pragma once

#include <imgui.h>

// Where the debug windows open the first time: one after the other, each a title bar's height
// further right and down, beside the debug menu (to its right when the window fits there,
// else below it); each direction starts over before a window would leave the screen. GUI
// space: y down.
class kzDebugCascade {
public:
    kzDebugCascade(const ImVec2& menuPos, const ImVec2& menuSize, const ImVec2& windowSize, const ImVec2& display,
                   float step);

    // The top-left corner of the window at that place in the order.
    ImVec2 Place(int index) const;

    // Between the menu and the first window.
    static constexpr float GAP = 8;

private:
    ImVec2 m_origin;
    float m_step;
    int m_placesX;
    int m_placesY;
};

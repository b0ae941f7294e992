#pragma once

#include "engine/core/Rect.h"

// The strip above the board where the hint, the errors, the tutorial texts and the level
// number take turns.
class TopSection {
public:
    void Reset() {}
    // The tallest its elements may need, in viewport fractions, for that viewport width.
    float GetMaxViewportHeight(float width, float maxHeight) const;
    void Layout(const engine::Rect& viewportRect) { m_rect = viewportRect; }

    const engine::Rect& GetRect() const { return m_rect; }

private:
    engine::Rect m_rect;
};

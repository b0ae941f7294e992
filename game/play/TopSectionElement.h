#pragma once

#include <string>

#include "engine/core/Rect.h"

// One of the things the strip above the board can show; the top section shows, of those that
// want to be displayed, the one of highest priority.
class TopSectionElement {
public:
    virtual ~TopSectionElement() = default;

    // previousName: the element shown before, empty when none.
    virtual void Show(const std::string& previousName) = 0;
    // nextName: the element that replaces this one, empty when none.
    virtual void Hide(const std::string& nextName) = 0;
    // The greatest height this element may need in a strip of that width, at most maxHeight
    // (viewport fractions).
    virtual float ComputeMaxViewportHeight(float width, float maxHeight) = 0;
    virtual void Layout(const engine::Rect& rect) = 0;
    virtual bool WantsToBeDisplayed() = 0;
    virtual int GetPriority() = 0;
};

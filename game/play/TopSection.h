#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "kzlib/core/kzManager.h"

class TopSectionElement;

// The strip above the board where the hint, the errors, the tutorial texts, the suggestions
// and the level number take turns: every frame the element that wants to be displayed with
// the highest priority is shown (the first registered on a tie).
class TopSection : public kzManager {
public:
    using Element = std::pair<std::string, TopSectionElement*>;
    static const Element None;

    // The elements are not owned.
    void AddElement(const std::string& name, TopSectionElement* element);
    // Nothing is shown while this says the level is over.
    void SetLevelOver(std::function<bool()> levelOver) { m_levelOver = std::move(levelOver); }

    void Update(float dt) override;
    void Reset();
    // Counts every element, displayed or not, so the strip keeps its height as they come and go.
    float GetMaxViewportHeight(float width, float maxHeight) const;
    void Layout(const engine::Rect& viewportRect);

    const engine::Rect& GetRect() const { return m_rect; }
    const Element& GetCurrent() const { return m_current; }

private:
    std::vector<Element> m_elements;
    Element m_current = None;
    std::function<bool()> m_levelOver;
    engine::Rect m_rect;
};

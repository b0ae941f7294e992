/*
 * Picks one registered element per update and tells the elements when their turn starts and ends.
 * The list filled by AddElement also serves the height query and the layout, while m_current
 * remembers between updates who is on display.
 */
#include "game/play/TopSection.h"

#include <algorithm>

#include "game/play/TopSectionElement.h"

const TopSection::Element TopSection::None{"", nullptr};

void TopSection::AddElement(const std::string& name, TopSectionElement* element) { m_elements.emplace_back(name, element); }

void TopSection::Update(float) {
    Element candidate = None;
    if (!m_levelOver || !m_levelOver()) {
        // A priority must be at least 0 to beat this start value; with 3, 2 and 3 the strict
        // comparison keeps the first 3.
        int best = -1;
        for (const Element& element : m_elements) {
            if (element.second->WantsToBeDisplayed() && element.second->GetPriority() > best) {
                candidate = element;
                best = element.second->GetPriority();
            }
        }
    }
    if (candidate != m_current) {
        // The old element hides before the new one shows, and each is told the other's name, empty
        // for none.
        if (m_current.second != nullptr) {
            m_current.second->Hide(candidate.first);
        }
        if (candidate.second != nullptr) {
            candidate.second->Show(m_current.first);
        }
        m_current = candidate;
    }
}

void TopSection::Reset() {
    if (m_current.second != nullptr) {
        m_current.second->Hide("");
    }
    m_current = None;
}

float TopSection::GetMaxViewportHeight(float width, float maxHeight) const {
    float height = 0;
    for (const Element& element : m_elements) {
        height = std::max(height, element.second->ComputeMaxViewportHeight(width, maxHeight));
    }
    return height;
}

void TopSection::Layout(const engine::Rect& viewportRect) {
    m_rect = viewportRect;
    for (const Element& element : m_elements) {
        element.second->Layout(viewportRect);
    }
}

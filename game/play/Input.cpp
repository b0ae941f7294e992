/*
 * Turns the current touch into a stroke, left in public fields by each Update, and keeps the
 * selected and highlighted types in step with the bar. Install stores the callbacks and, given a
 * parent, creates the bar; the other methods also work without one. Input is off after the first
 * Install, and touches are read only once SetEnabled turns it on.
 */
#include "game/play/Input.h"

#include <utility>

#include "game/model/Cell.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/play/InputBarNode.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"

void Input::Install(engine::Node* barParent, PixelToCell pixelToCell, RemoveIndicator removeIndicator) {
    m_pixelToCell = std::move(pixelToCell);
    m_removeIndicator = std::move(removeIndicator);
    if (m_mode == BAR && barParent != nullptr) {
        // Both callbacks capture this, so the bar must not outlive the Input; Uninstall removes
        // it.
        m_bar = InputBarNode::create(
            m_mode, [this](CType type) { return Select(type); },
            [this](CType type) {
                if (m_removeIndicator) {
                    m_removeIndicator(type);
                }
            });
        if (m_bar != nullptr) {
            barParent->addChild(m_bar, BAR_Z_ORDER);
        }
    }
    // The flag starts out true, so the first Install turns it off here, once the bar exists and
    // can be told.
    if (m_enabled) {
        m_enabled = false;
        if (m_bar != nullptr) {
            m_bar->SetEnabled(false, true);
        }
        cellToSet = Coords::Invalid;
    }
}

void Input::Uninstall() {
    if (m_bar != nullptr) {
        m_bar->removeFromParent();
        m_bar = nullptr;
    }
    // With no pixel callback _ReadTouch returns early, so no stroke can be held.
    m_pixelToCell = nullptr;
    m_removeIndicator = nullptr;
}

void Input::Reset(Level* level, int activeItems, bool indicatorsHelp) {
    selectedType = CT_LIGHT;
    if (m_bar != nullptr) {
        m_bar->Reset();
        m_bar->SetNbActiveItems(activeItems, indicatorsHelp);
    }
    _UpdateCounters(level);
    highlightedType = CT_NONE;
    if (m_bar != nullptr) {
        m_bar->Highlight(CT_NONE);
    }
    typeToSet = CT_NONE;
}

void Input::LevelChanged(Level* level) { _UpdateCounters(level); }

void Input::_UpdateCounters(Level* level) {
    if (level == nullptr || m_bar == nullptr) {
        return;
    }
    int lights = 0;
    int blocks = 0;
    for (const Cell* cell : level->GetCells()) {
        lights += cell->current == CT_LIGHT ? 1 : 0;
        blocks += cell->current == CT_BLOCK ? 1 : 0;
    }
    // Both targets are the width: a level has as many lights and blocks as it has columns.
    m_bar->SetItemCount(CT_LIGHT, lights, level->GetWidth());
    m_bar->SetItemCount(CT_BLOCK, blocks, level->GetWidth());
}

void Input::Highlight(CType type) {
    if (type == selectedType) {
        type = CT_NONE;
    }
    // The bar is called only on a change. With light selected, Highlight(CT_LIGHT) has become
    // CT_NONE by now.
    if (type != highlightedType) {
        highlightedType = type;
        if (m_bar != nullptr) {
            m_bar->Highlight(type);
        }
    }
}

bool Input::Select(CType type) {
    const bool changed = type != selectedType;
    selectedType = type;
    // Keeps the rule that the selected type is not highlighted as well.
    if (type == highlightedType) {
        highlightedType = CT_NONE;
        if (m_bar != nullptr) {
            m_bar->Highlight(CT_NONE);
        }
    }
    return changed;
}

void Input::Layout(const engine::Rect& viewportRect, bool indicatorsHelp) {
    m_rect = viewportRect;
    if (m_bar == nullptr) {
        return;
    }
    if (viewportRect.size.width == 0) {
        m_bar->setVisible(false);
        return;
    }
    const kzGraphics* graphics = kzGraphics::Get();
    m_bar->Layout(graphics != nullptr ? graphics->orientation : kzGraphics::LANDSCAPE, viewportRect, indicatorsHelp);
    // A layout keeps the bar as it is: shown while the input is on, away (over the end of a
    // level, say) while it is off.
    if (m_enabled) {
        GMMainMenu::ShowNode(m_bar, true);
    } else {
        GMMainMenu::HideNode(m_bar, true);
    }
}

void Input::SetEnabled(bool enabled, bool instant) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    if (m_bar != nullptr) {
        m_bar->SetEnabled(enabled, instant);
    }
    if (!enabled) {
        // Ends the stroke: the next Update finds nothing held and sets released if a cell was held
        // before.
        cellToSet = Coords::Invalid;
    }
}

bool Input::IsBarSettled() const { return m_bar == nullptr || m_bar->IsSettled(); }

// Applying it twice gives the type back; types outside the two pairs, such as CT_NONE, stay as
// they are.
CType Input::Inverted(CType type) {
    switch (type) {
        case CT_LIGHT: return CT_NOT_LIGHT;
        case CT_BLOCK: return CT_NOT_BLOCK;
        case CT_NOT_BLOCK: return CT_BLOCK;
        case CT_NOT_LIGHT: return CT_LIGHT;
        default: return type;
    }
}

void Input::Update(float, const CellFilter& filter) {
    // The edges come from comparing held with its value from the last call: false, true, true,
    // false gives justPressed on the second and released on the fourth.
    const bool wasHeld = held;
    held = false;
    if (m_enabled) {
        _ReadTouch(filter);
    }
    justPressed = held && !wasHeld;
    released = wasHeld && !held;
}

void Input::_ReadTouch(const CellFilter& filter) {
    kzInput* input = kzInput::Get();
    const kzButtonLayerSelector* layers = kzButtonLayerSelector::Get();
    if (input == nullptr || !m_pixelToCell) {
        return;
    }
    const std::vector<kzGesture*> gestures = input->GetGestures(false);
    if ((layers != nullptr && layers->currentLayer != 0) || gestures.size() != 1 || gestures[0]->positions.empty()) {
        // A second finger or a popup ends the stroke for good: the finger left on the board
        // starts nothing until it is lifted and put down again.
        cellToSet = Coords::Invalid;
        return;
    }
    const kzGesture& gesture = *gestures[0];
    // The start cell and the type are fixed when the finger goes down, so selecting another type
    // mid-stroke does not change typeToSet. A start the filter refuses leaves no stroke for the
    // rest of the touch.
    if (gesture.justDown) {
        const Coords cell = m_pixelToCell(gesture.positions.front().position);
        const CType type = gesture.source == 1 ? Inverted(selectedType) : selectedType;
        if (filter && !filter(cell, type)) {
            cellToSet = Coords::Invalid;
            hoveredCell = Coords::Invalid;
        } else {
            cellToSet = cell;
            hoveredCell = cell;
            typeToSet = type;
        }
    }
    // On the lifting frame held stays false, which makes Update set released; cellToSet and
    // hoveredCell keep their values and can still be read then.
    if (!gesture.justUp && cellToSet != Coords::Invalid) {
        held = true;
        const Coords cell = m_pixelToCell(gesture.positions.back().position);
        // While the finger is over no cell, the last one it was on is kept.
        if (cell != Coords::Invalid) {
            hoveredCell = cell;
        }
    }
}

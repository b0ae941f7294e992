#pragma once

#include <functional>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "game/model/CType.h"
#include "game/model/Coords.h"

namespace engine {
class Node;
}
class InputBarNode;
class Level;

// Turns the one current touch into a stroke (the cell it began on, the cell under the finger,
// the type to paint) and owns the input bar the type is picked from.
class Input {
public:
    enum InputMode { BAR = 1 };
    static constexpr int BAR_Z_ORDER = 60;

    using PixelToCell = std::function<Coords(const engine::Vec2&)>;
    using RemoveIndicator = std::function<void(CType)>;
    // Whether the touched cell may take the type the touch would paint.
    using CellFilter = std::function<bool(const Coords&, CType)>;

    void Install(engine::Node* barParent, PixelToCell pixelToCell, RemoveIndicator removeIndicator);
    void Uninstall();
    void Reset(Level* level, int activeItems, bool indicatorsHelp);
    // The bar's light and block counters.
    void LevelChanged(Level* level);
    // A type equal to the selected one clears the highlight instead.
    void Highlight(CType type);
    // A rect of width 0 hides the bar.
    void Layout(const engine::Rect& viewportRect, bool indicatorsHelp);
    void SetEnabled(bool enabled, bool instant);
    void Update(float dt, const CellFilter& filter);
    // The bar's selection: true when the selected type changed.
    bool Select(CType type);

    // The type a secondary button paints instead of the selected one.
    static CType Inverted(CType type);

    bool IsEnabled() const { return m_enabled; }
    // The bar's buttons all take taps (true without a bar).
    bool IsBarSettled() const;
    const engine::Rect& GetRect() const { return m_rect; }
    InputBarNode* GetBar() const { return m_bar; }

    bool justPressed = false;
    bool held = false;
    bool released = false;
    Coords cellToSet = Coords::Invalid;
    Coords hoveredCell = Coords::Invalid;
    CType typeToSet = CT_NONE;
    CType highlightedType = CT_NONE;
    CType selectedType = CT_LIGHT;

private:
    void _ReadTouch(const CellFilter& filter);
    void _UpdateCounters(Level* level);

    PixelToCell m_pixelToCell;
    RemoveIndicator m_removeIndicator;
    InputMode m_mode = BAR;
    InputBarNode* m_bar = nullptr;
    engine::Rect m_rect;
    bool m_enabled = true;
};

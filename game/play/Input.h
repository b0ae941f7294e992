#pragma once

#include <functional>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "game/model/CType.h"
#include "game/model/Coords.h"

namespace engine {
class Node;
}
class Level;

// Turns the touches on the board into strokes of one type, and owns the input bar.
class Input {
public:
    using PixelToCell = std::function<Coords(const engine::Vec2&)>;
    using RemoveIndicator = std::function<void(CType)>;
    using CellFilter = std::function<bool(const Coords&)>;

    void Install(engine::Node* barParent, PixelToCell pixelToCell, RemoveIndicator removeIndicator);
    void Uninstall();
    void Reset(Level* level, int activeItems, bool indicatorsHelp);
    void LevelChanged(Level* level);
    void Layout(const engine::Rect& viewportRect, bool indicatorsHelp);
    void SetEnabled(bool enabled, bool animated);
    void Update(float dt, const CellFilter& filter);

    bool IsEnabled() const { return m_enabled; }
    const engine::Rect& GetRect() const { return m_rect; }

private:
    PixelToCell m_pixelToCell;
    RemoveIndicator m_removeIndicator;
    engine::Rect m_rect;
    bool m_enabled = false;
};

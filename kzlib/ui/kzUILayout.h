#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

// Where a node goes and how big it is, in fractions of the safe area unless PosType says
// otherwise. Layoutables store layouts by Name and hold a reference to each.
class kzUILayout : public engine::Ref {
public:
    // PosType bits.
    static constexpr int X_IN_SAFE_HEIGHTS = 0x001;
    static constexpr int Y_IN_SAFE_WIDTHS = 0x002;
    static constexpr int Y_IN_NODE_HEIGHTS_FROM_TOP = 0x004;
    static constexpr int Y_IN_NODE_HEIGHTS_FROM_BOTTOM = 0x008;
    static constexpr int X_IN_NODE_WIDTHS = 0x010;
    static constexpr int X_IN_PIXELS_FROM_LEFT = 0x020;
    static constexpr int X_IN_PIXELS_FROM_RIGHT = 0x040;
    static constexpr int Y_IN_PIXELS_FROM_TOP = 0x080;
    static constexpr int Y_IN_PIXELS_FROM_BOTTOM = 0x100;
    static constexpr int KEEP_X = 0x200;
    static constexpr int KEEP_Y = 0x400;

    // Autoreleased.
    static kzUILayout* create(const std::string& name, const engine::Vec2& pos = engine::Vec2(0.5f, 0.5f),
                              const engine::Vec2& piv = engine::Vec2(0.5f, 0.5f),
                              const engine::Size& idealSize = engine::Size(-1, -1),
                              const engine::Size& maxSize = engine::Size(-1, -1), int posType = 0,
                              std::uint8_t alpha = 255);
    // The same values under newName, or under the same name when newName is empty; autoreleased.
    kzUILayout* Clone(const std::string& newName = "") const;
    // The pivot relative to the node's centre.
    engine::Vec2 CenteredPivot() const { return engine::Vec2(Piv.x - 0.5f, Piv.y - 0.5f); }
    void InvertSizesXY();
    void Log() const;

    int PosType = 0;
    std::string Name;
    engine::Vec2 Pos;
    // The point of the node's box that lands on Pos: (0, 0) bottom-left, (1, 1) top-right.
    engine::Vec2 Piv;
    // In fractions of the safe area; a side of 0 or less is not given.
    engine::Size IdealSize;
    // Bounds a side derived from the node's proportions; 0 or less is no bound.
    engine::Size MaxSize;
    std::uint8_t Alpha = 255;

protected:
    kzUILayout() = default;
};

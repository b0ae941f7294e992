#pragma once

#include <cstdint>

#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/model/Direction.h"
#include "game/model/RayInfo.h"

// One grid cell: what the board holds now, what the solved level holds, and what the last ray
// computation found. A planet's current always equals its solution.
class Cell {
public:
    Cell(int x, int y, CType letter);

    static CType LetterToCellType(char c) { return static_cast<CType>(c); }
    static bool IsPlanet(CType t) { return t >= '0' && t <= '8'; }
    bool IsPlanet() const { return IsPlanet(solution); }

    Coords GetCoords() const { return {x, y}; }

    // Steps current through '*', 'X', 'l', 'b', '.', '?' and round again.
    bool Cycle();
    // Whether the cell is already decided against a light or a block.
    bool IsSetAsNot(CType t) const;
    // Whether t could still be placed here: a light on '?' and 'b', a block on '?' and 'l'.
    bool CanSet(CType t) const;
    // Planet sides, from the digit in current.
    bool IsLit(Direction d) const;
    bool IsDark(Direction d) const { return !IsLit(d); }
    // 1: a ray reaches a dark side; 2: a lit side receives no ray; 0: side d is fine.
    int GetError(Direction d) const;

    // Merges a decided type with a mark or type added to it; CT_NONE for a contradictory pair.
    static CType Combine(CType a, CType b);
    // Combines t into current. A contradictory pair leaves current as it was and gives CT_NONE.
    CType Combine(CType t);

    void ClearRays();

    RayInfo rays[4];
    bool lightArrives[4] = {false, false, false, false};
    std::int32_t x;
    std::int32_t y;
    CType current;
    CType solution;
};

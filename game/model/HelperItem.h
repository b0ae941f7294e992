#pragma once

#include <cstdint>

#include "game/model/Coords.h"

class Cell;
class RC;

// One justification of a solver step: a cell or a whole row or column.
struct HelperItem {
    enum Kind : std::int32_t { NONE = 0, CELL = 1, LINE = 2 };

    HelperItem() = default;
    HelperItem(const Cell& cell);
    HelperItem(const Coords& coords);
    HelperItem(const RC& rc);

    bool operator==(const HelperItem& other) const = default;

    std::int32_t kind = NONE;
    Coords coords;
    char rcKind = 0;
    std::int32_t rcIndex = 0;
};

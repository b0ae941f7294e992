#pragma once

#include "game/model/CType.h"
#include "game/model/Coords.h"

// One cell of a stroke and the type it had before the stroke.
struct UndoMove {
    Coords coords;
    CType previous = CT_UNKNOWN;

    bool operator==(const UndoMove& other) const = default;
};

/*
 * Decides what a cell may hold, how two types merge and whether a planet gets the right light.
 * Cycle and Combine change current, while solution is set by the constructor and tells whether the
 * cell is a planet. GetError compares a planet's lit sides with the lightArrives flags, which
 * ClearRays resets before a new ray computation.
 */
#include "game/model/Cell.h"

#include "kzlib/core/kzLog.h"

namespace {

bool IsKnownLetter(CType t) {
    switch (t) {
        case CT_EMPTY:
        case CT_UNKNOWN:
        case CT_LIGHT:
        case CT_BLOCK:
        case CT_NOT_LIGHT:
        case CT_NOT_BLOCK:
            return true;
        default:
            return Cell::IsPlanet(t);
    }
}

}  // namespace

Cell::Cell(int x_, int y_, CType letter) : x(x_), y(y_), current(letter), solution(letter) {
    // A mark only says what a cell is not, so it counts as empty in the solution; current keeps
    // the mark.
    if (letter == CT_NOT_LIGHT || letter == CT_NOT_BLOCK) {
        solution = CT_EMPTY;
    }
    if (!IsKnownLetter(letter)) {
        kzLogError("invalid type");
    }
}

bool Cell::Cycle() {
    if (IsPlanet()) {
        return false;
    }
    switch (current) {
        case CT_LIGHT: current = CT_BLOCK; return true;
        case CT_BLOCK: current = CT_NOT_LIGHT; return true;
        case CT_NOT_LIGHT: current = CT_NOT_BLOCK; return true;
        case CT_NOT_BLOCK: current = CT_EMPTY; return true;
        case CT_EMPTY: current = CT_UNKNOWN; return true;
        case CT_UNKNOWN: current = CT_LIGHT; return true;
        default:
            kzLogError("invalid ctype for cycle");
            return false;
    }
}

// An empty cell is decided against both pieces, and a cell holding one piece is decided against
// the other.
bool Cell::IsSetAsNot(CType t) const {
    if (t == CT_LIGHT) {
        return current == CT_EMPTY || current == CT_NOT_LIGHT || current == CT_BLOCK;
    }
    if (t == CT_BLOCK) {
        return current == CT_EMPTY || current == CT_NOT_BLOCK || current == CT_LIGHT;
    }
    kzLogError("invalid type in IsSetAsNot");
    return current == CT_EMPTY;
}

bool Cell::CanSet(CType t) const { return !IsPlanet() && current != t && !IsSetAsNot(t); }

// Digits 1 to 4 light one side, 5 to 8 two adjacent ones and 0 none: '5' is lit left and up.
bool Cell::IsLit(Direction d) const {
    if (!IsPlanet()) {
        kzLogError("only usable for planets");
    }
    switch (d) {
        case DIR_LEFT: return current == '1' || current == '5' || current == '8';
        case DIR_RIGHT: return current == '2' || current == '6' || current == '7';
        case DIR_DOWN: return current == '4' || current == '7' || current == '8';
        case DIR_UP: return current == '3' || current == '5' || current == '6';
        default:
            kzLogError("invalid path IsLit");
            return false;
    }
}

int Cell::GetError(Direction d) const {
    // The range is tested first, so a bad direction does not index lightArrives.
    const bool arrives = d >= 0 && d < 4 && lightArrives[d];
    const bool lit = IsLit(d);
    if (arrives && !lit) {
        return 1;
    }
    if (!arrives && lit) {
        return 2;
    }
    return 0;
}

// The order of a and b does not matter. 'l' with 'b' rules out both pieces and gives '.', and '*'
// absorbs 'b', but '*' with 'X' is logged and gives CT_NONE.
CType Cell::Combine(CType a, CType b) {
    auto pair = [a, b](CType p, CType q) { return (a == p && b == q) || (a == q && b == p); };
    if (a == b) {
        return a;
    }
    if (pair(CT_NOT_BLOCK, CT_NOT_LIGHT)) {
        return CT_EMPTY;
    }
    if (a == CT_UNKNOWN) {
        return b;
    }
    if (b == CT_UNKNOWN) {
        return a;
    }
    if (pair(CT_LIGHT, CT_NOT_BLOCK)) {
        return CT_LIGHT;
    }
    if (pair(CT_BLOCK, CT_NOT_LIGHT)) {
        return CT_BLOCK;
    }
    kzLogError("unknown case");
    return CT_NONE;
}

CType Cell::Combine(CType t) {
    const CType merged = Combine(current, t);
    if (merged != CT_NONE) {
        current = merged;
    }
    return merged;
}

void Cell::ClearRays() {
    for (int d = 0; d < 4; ++d) {
        rays[d].length = 0.0f;
        lightArrives[d] = false;
    }
}

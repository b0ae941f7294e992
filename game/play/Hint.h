#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/model/CType.h"
#include "game/model/Coords.h"

class Cell;
class Level;
class RC;

// How a hint highlights a cell or a line.
enum HLMode : std::int32_t {
    HL_ERROR = 0,   // red
    HL_HELPER = 1,  // green
    HL_ACTION = 2,  // blue: the cell to change
};

// Who asks for the hint: the hint button or the tutorial. The tutorial's kinds 2 and 3 have
// their own wrong-cell texts, and kind 2 does not point at doubled pieces.
enum HintType : std::int32_t {
    HINT_BUTTON = 0,
    HINT_TUTORIAL_1 = 1,
    HINT_TUTORIAL_2 = 2,
    HINT_TUTORIAL_3 = 3,
};

// The hint: what to tell the player next. The choice below reads only the level and reports
// through three callbacks, so the board display can draw it however it likes.
class Hint {
public:
    // (cell, mode, the type the player should set there or CT_NONE)
    using CellCallback = std::function<void(Coords, HLMode, CType)>;
    using RCCallback = std::function<void(RC&, HLMode)>;
    // (text key, valid only during the call; the line the text speaks of or null; a type or CT_NONE)
    using TextCallback = std::function<void(const char*, RC*, CType)>;

    // The cells holding a light, a block or '.' that the solution contradicts: wrong lights,
    // then wrong blocks, then wrong '.' cells, each in row order; at most n of them (n < 0: all).
    static std::vector<Cell*> GetErrorCells(Level* level, int n);

protected:
    // The level's rays must be up to date: the badly-lit check reads the planets' arrival flags.
    // True when a hint was given.
    static bool _ShowHint(Level* level, const CellCallback& onCell, const RCCallback& onRC,
                          const TextCallback& onText, HintType type);
    // The next solver deduction, found with the placed pieces' rows and columns marked and shown
    // on the board as the player left it; its rule, or -1 when there is none.
    static int _HintAlgo(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText);
};

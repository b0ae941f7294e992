#pragma once

#include <vector>

#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/model/HelperItem.h"
#include "game/model/SolveAlgo.h"

// One deduction: the type to combine into a cell, the rule that found it and what it rests on.
struct SolveStep {
    SolveStep(Coords coords, CType type, SolveAlgo algo, HelperItem first = {}, HelperItem second = {});

    static const SolveStep Invalid;

    bool operator==(const SolveStep& other) const = default;

    Coords coords;
    CType type;
    SolveAlgo algo;
    std::vector<HelperItem> helpers;
};

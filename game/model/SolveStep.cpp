/*
 * Builds a step from up to two helpers, kept in the order given; one of kind NONE adds no entry.
 */
#include "game/model/SolveStep.h"

const SolveStep SolveStep::Invalid(Coords::Invalid, CT_UNKNOWN, ANY_ALGO);

SolveStep::SolveStep(Coords coords_, CType type_, SolveAlgo algo_, HelperItem first, HelperItem second)
    : coords(coords_), type(type_), algo(algo_) {
    if (first.kind != HelperItem::NONE) {
        helpers.push_back(first);
    }
    if (second.kind != HelperItem::NONE) {
        helpers.push_back(second);
    }
}

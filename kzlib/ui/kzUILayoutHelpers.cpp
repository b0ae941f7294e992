/*
 * Solves parent = n * item + (n + 1) * ratio * item for the item size and gives the item centres
 * in that row.
 */
#include "kzlib/ui/kzUILayoutHelpers.h"

// With parent 70, ratio 0.5 and two items: 70 / 3.5 = 20, with gaps of 10 and centres at 20 and
// 50.
float kzUILayoutHelpers::ItemWidthDependingOnParentSizeForAlignmentWithSpacing(float parent, float ratio, int n) {
    return parent / (static_cast<float>(n) + static_cast<float>(n + 1) * ratio);
}

float kzUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(float parent, float, float ratio, int n, int i) {
    return (static_cast<float>(i) * (ratio + 1) + 0.5f + ratio) * parent /
           (static_cast<float>(n) + static_cast<float>(n + 1) * ratio);
}

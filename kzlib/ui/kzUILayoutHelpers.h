#pragma once

// Rows of n equal items whose n + 1 gaps (before, between, after) are each ratio item sizes.
class kzUILayoutHelpers {
public:
    static float ItemWidthDependingOnParentSizeForAlignmentWithSpacing(float parent, float ratio, int n);
    // The centre of item i (from 0); the item size does not enter the result.
    static float ComputePositionOfAlignedItemsWithSpacing(float parent, float item, float ratio, int n, int i);
};

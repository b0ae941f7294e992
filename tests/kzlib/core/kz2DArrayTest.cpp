/*
 * Checks the grid template's sizes, addressing, bounds and value semantics. Each test builds its
 * own small grid, and sizes are mostly unequal so that mixing up width and height shows.
 */
#include "kzlib/core/kz2DArray.h"

#include <gtest/gtest.h>

namespace {

TEST(kz2DArray, InitFillsEveryCellAndAddressesRowsByY) {
    kz2DArray<int> grid;
    grid.Init(3, 2, 7);
    ASSERT_EQ(grid.GetWidth(), 3);
    ASSERT_EQ(grid.GetHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(grid.At(x, y), 7);
        }
    }
    // These two cells catch a wrong row length: with 2 cells per row in place of 3, both would be
    // at index 2 (2 + 0 * 2 and 0 + 1 * 2), and the second write would overwrite the first.
    grid.At(2, 0) = 1;
    grid.At(0, 1) = 2;
    EXPECT_EQ(grid.At(2, 0), 1);
    EXPECT_EQ(grid.At(0, 1), 2);
    EXPECT_EQ(grid.At(1, 0), 7);
}

TEST(kz2DArray, ReinitReplacesSizeAndContent) {
    kz2DArray<int> grid(3, 2, 1);
    grid.At(1, 1) = 5;
    // The cell set to 5 lies inside the new size too, so it would show if old content survived.
    grid.Init(2, 4, 0);
    EXPECT_EQ(grid.GetWidth(), 2);
    EXPECT_EQ(grid.GetHeight(), 4);
    EXPECT_EQ(grid.At(1, 3), 0);
    EXPECT_EQ(grid.At(1, 1), 0);
}

TEST(kz2DArray, NegativeOrZeroSizesGiveNoCells) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // Each side is raised to 0 on its own: -3 by 2 becomes 0 by 2, keeping the valid height.
    // Either side at 0 makes the grid empty.
    const Case cases[] = {{0, 0, 0, 0}, {-3, 2, 0, 2}, {2, -1, 2, 0}, {0, 3, 0, 3}};
    for (const Case& c : cases) {
        // Starting from a filled 4 by 4 grid proves that Init removes the old cells.
        kz2DArray<int> grid(4, 4, 1);
        grid.Init(c.width, c.height, 9);
        EXPECT_EQ(grid.GetWidth(), c.expectedWidth);
        EXPECT_EQ(grid.GetHeight(), c.expectedHeight);
        EXPECT_TRUE(grid.IsEmpty());
        EXPECT_FALSE(grid.IsInside(0, 0));
    }
}

TEST(kz2DArray, IsInsideBounds) {
    kz2DArray<char> grid(3, 2, '?');
    EXPECT_TRUE(grid.IsInside(0, 0));
    // The last valid cell is one less than the size on both axes.
    EXPECT_TRUE(grid.IsInside(2, 1));
    EXPECT_FALSE(grid.IsInside(3, 0));
    EXPECT_FALSE(grid.IsInside(0, 2));
    EXPECT_FALSE(grid.IsInside(-1, 0));
}

TEST(kz2DArray, CopiesAreIndependentAndMovedFromIsEmpty) {
    kz2DArray<int> a(2, 2, 1);
    kz2DArray<int> b = a;
    b.At(0, 0) = 3;
    EXPECT_EQ(a.At(0, 0), 1);
    EXPECT_FALSE(a == b);
    b.At(0, 0) = 1;
    EXPECT_TRUE(a == b);

    kz2DArray<int> c = std::move(a);
    EXPECT_EQ(c.GetWidth(), 2);
    // Reading the moved-from grid is intended. A default move merely copies an int, which would
    // leave the width at 2, so the class has to reset its size itself.
    EXPECT_EQ(a.GetWidth(), 0);
    EXPECT_TRUE(a.IsEmpty());
}

// Bool gets its own test because std::vector<bool> packs its values into bits and returns proxies
// in place of references.
TEST(kz2DArray, BoolGridHoldsValues) {
    kz2DArray<bool> grid(2, 1, false);
    grid.At(1, 0) = true;
    EXPECT_FALSE(grid.At(0, 0));
    EXPECT_TRUE(grid.At(1, 0));
}

}  // namespace

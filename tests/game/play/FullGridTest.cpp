/*
 * Checks the game board FullGrid inside a running scene: how it is fitted into a rectangle, how
 * world points map to cells and back, how marks are hidden and how the start animation unfolds.
 * MakeGrid adds a board to the scene and loads a level; Layout then gives it zoom and position,
 * LevelChanged brings the shown items in line with the level, and Frames moves the animation on.
 * Tests that build boards in a loop unload and remove each one before its level is freed.
 */
#include <gtest/gtest.h>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/RayNode.h"
#include "tests/game/play/PlayAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayAssetsTest;

class FullGridTest : public PlayAssetsTest {
protected:
    // The caller owns the level and has to keep it alive while the grid shows it. A failed Load is
    // reported, but the grid is still returned.
    FullGrid* MakeGrid(Level* level) {
        FullGrid* grid = FullGrid::create("main");
        Scene()->addChild(grid);
        EXPECT_TRUE(grid->Load(level));
        return grid;
    }
};

TEST(FullGridFit, ZoomKeepsTheBoardInsideAndCellsNoWiderThanASixth) {
    struct Case {
        engine::Rect rect;
        int width, height;
        float zoom;
    };
    // The zoom is the smallest of width / (columns * 100), height / (rows * 100) and width / 600.
    // The first case gives 2, 2 and 1.67, so the cap on cell width decides; the second gives 1,
    // 0.5 and 1.67, the third 0.5, 1.67 and 1.
    const Case cases[] = {
        {{0, 0, 1000, 1000}, 5, 5, 1000.0f / 600},  // a sixth of the width wins
        {{0, 0, 1000, 500}, 10, 10, 0.5f},          // the height wins
        {{0, 0, 600, 2000}, 12, 12, 0.5f},          // the width wins
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FullGrid::ComputeFitZoom(c.rect, c.width, c.height, engine::Size(100, 100)), c.zoom);
    }
}

TEST_F(FullGridTest, BoardsFromFourToTwelveAreFittedCentredAndMapEveryCellBothWays) {
    // The board rectangles the in-game mode gives on a 1280 x 720 landscape and a 720 x 1280
    // portrait screen.
    const engine::Rect rects[] = {{394.8f, 10.8f, 874.4f, 648.6f}, {10.8f, 202.8f, 698.4f, 950.0f}};
    for (const engine::Rect& rect : rects) {
        for (int size = 4; size <= 12; ++size) {
            std::unique_ptr<Level> level = MakeSquareLevel(size);
            FullGrid* grid = MakeGrid(level.get());
            grid->Layout(rect);
            const float cell = grid->GetCellSize().width;
            // In the landscape rectangle a board of 4 is held at 874.4 / 6 = 145.7 per cell,
            // though the height would allow 162.2; from 5 on the height decides, starting with
            // 129.7.
            const float expected = std::min({rect.size.width / (size * cell), rect.size.height / (size * cell),
                                             rect.size.width / (6 * cell)});
            EXPECT_FLOAT_EQ(grid->GetFitZoom(), expected) << size;
            // World y grows upwards, so low is the bottom-left corner of the board and high the
            // top-right, although row 0 is at the top.
            const engine::Vec2 low = grid->convertToWorldSpace(grid->GetLocalBounds().origin);
            const engine::Vec2 high = grid->convertToWorldSpace(
                grid->GetLocalBounds().origin + engine::Vec2(grid->GetLocalBounds().size.width, grid->GetLocalBounds().size.height));
            EXPECT_NEAR((low.x + high.x) / 2, rect.origin.x + rect.size.width / 2, 0.01f) << size;
            EXPECT_NEAR((low.y + high.y) / 2, rect.origin.y + rect.size.height / 2, 0.01f) << size;
            EXPECT_LE(high.x - low.x, rect.size.width + 0.01f);
            EXPECT_LE(high.y - low.y, rect.size.height + 0.01f);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const engine::Vec2 centre = grid->GetCellCenter(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
                    ASSERT_EQ(grid->PixelToCell(centre), (Coords{x, y})) << size << " " << x << "," << y;
                }
            }
            // Row 0 at the top: just inside the top-left corner is cell (0, 0), just inside the
            // bottom-right one the last cell; just past any edge is no cell.
            constexpr float HAIR = 0.05f;
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(low.x + HAIR, high.y - HAIR)), (Coords{0, 0}));
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(high.x - HAIR, low.y + HAIR)), (Coords{size - 1, size - 1}));
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(high.x + HAIR, high.y - 1)), Coords::Invalid);
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(low.x + 1, low.y - HAIR)), Coords::Invalid);
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(low.x - HAIR, high.y - 1)), Coords::Invalid);
            EXPECT_EQ(grid->PixelToCell(engine::Vec2(low.x + 1, high.y + HAIR)), Coords::Invalid);
            // The level dies at the end of this round, so the grid has to let go of it first.
            grid->Unload();
            grid->removeFromParent();
        }
    }
}

TEST_F(FullGridTest, HidingMarksTogglesAndRefusesOtherTypes) {
    std::unique_ptr<Level> level = MakeLevel({"0l..", "b...", "....", "...."});
    FullGrid* grid = MakeGrid(level.get());
    grid->LevelChanged(true);
    grid->ToggleRemoveIndicators(CT_NOT_LIGHT);
    EXPECT_TRUE(grid->GetRemoveIndicators(CT_NOT_LIGHT));
    // The hidden no-light mark shows as undecided, while the no-block mark at (0, 1) keeps its
    // picture: the toggle acts on its own type alone.
    EXPECT_EQ(grid->GetItems().GetItem(1, 0)->_shownType, CT_UNKNOWN);
    EXPECT_EQ(grid->GetItems().GetItem(0, 1)->_shownType, CT_NOT_BLOCK);
    grid->ToggleRemoveIndicators(CT_NOT_LIGHT);
    EXPECT_EQ(grid->GetItems().GetItem(1, 0)->_shownType, CT_NOT_LIGHT);
    testsupport::LogCapture capture;
    // A block is a placed piece, not a mark, so it cannot be hidden: the call logs an error and
    // the getter still says false.
    grid->SetRemoveIndicators(CT_BLOCK, true);
    EXPECT_TRUE(capture.contains("Error: invalid type in removeindicators"));
    EXPECT_FALSE(grid->GetRemoveIndicators(CT_BLOCK));
}

TEST_F(FullGridTest, TheStartAnimationBringsTilesThenItemsThenRays) {
    std::unique_ptr<Level> level = MakeLevel({"0*..", "....", "....", "...."});
    FullGrid* grid = MakeGrid(level.get());
    grid->Layout(engine::Rect(0, 0, 600, 600));
    grid->LevelChanged(false);
    grid->PlayStartAnim();
    GridItem* light = grid->GetItems().GetItem(1, 0);
    // PlayStartAnim hides everything at once, before the first frame, so the finished board does
    // not flash up.
    EXPECT_EQ(light->_shownType, CT_NONE);
    EXPECT_EQ(light->_bg->getOpacity(), 0);
    EXPECT_TRUE(light->_rays[DIR_RIGHT]->IsForceHidden());
    Frames(60);  // 1 s: every tile is in, the items are coming
    EXPECT_EQ(light->_bg->getOpacity(), 255);
    EXPECT_TRUE(light->_rays[DIR_RIGHT]->IsForceHidden());
    Frames(20);  // 1.33 s: the rays are let out
    EXPECT_FALSE(light->_rays[DIR_RIGHT]->IsForceHidden());
    Frames(20);  // 1.67 s: every item is in
    EXPECT_EQ(light->_shownType, CT_LIGHT);
    Frames(30);
    EXPECT_FLOAT_EQ(light->_rays[DIR_RIGHT]->GetLength(), light->_rays[DIR_RIGHT]->GetTargetLength());
    // Equal lengths alone would also hold for a ray that never grew towards a zero target; the
    // lower bound rules this out.
    EXPECT_GT(light->_rays[DIR_RIGHT]->GetLength(), 2);
}

// A screen change at any moment of the start animation moves the board and lets the animation
// finish: every tile comes in, every item shows, the rays reach out.
TEST_F(FullGridTest, ALayoutDuringTheStartAnimationLetsItFinish) {
    // Sixty frames are one second, so the layout changes come at about 0.02, 0.5, 0.75 and 1.17
    // seconds, before the last items are in at 1.67.
    for (int frames : {1, 30, 45, 70}) {
        std::unique_ptr<Level> level = MakeLevel({"0*..", "....", "....", "...."});
        FullGrid* grid = MakeGrid(level.get());
        grid->Layout(engine::Rect(0, 0, 600, 600));
        grid->LevelChanged(false);
        grid->PlayStartAnim();
        Frames(frames);
        // The new shape also changes the zoom: the cells shrink from 600 / 6 = 100 to 400 / 6 =
        // 66.7 in the middle of the animation.
        grid->Layout(engine::Rect(0, 0, 400, 900));
        grid->ResetPosition();
        Frames(120);
        EXPECT_FALSE(grid->IsStartAnimRunning()) << frames;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                GridItem* item = grid->GetItems().GetItem(x, y);
                EXPECT_EQ(item->_bg->getOpacity(), 255) << frames << " at " << x << "," << y;
                EXPECT_FLOAT_EQ(item->_bg->getScale(), 1.0f) << frames << " at " << x << "," << y;
                EXPECT_EQ(item->_shownType, GridItems::ShownType(level->GetCell(x, y)->current, false, false)) << frames << " at " << x << "," << y;
            }
        }
        RayNode* ray = grid->GetItems().GetItem(1, 0)->_rays[DIR_RIGHT];
        EXPECT_FALSE(ray->IsForceHidden()) << frames;
        EXPECT_GT(ray->GetLength(), 2) << frames;
        grid->Unload();
        grid->removeFromParent();
    }
}

TEST_F(FullGridTest, FinishingTheStartAnimationShowsTheWholeLevelAtOnce) {
    std::unique_ptr<Level> level = MakeLevel({"0*..", "....", "....", "...."});
    FullGrid* grid = MakeGrid(level.get());
    grid->Layout(engine::Rect(0, 0, 600, 600));
    grid->LevelChanged(false);
    grid->PlayStartAnim();
    Frames(10);
    // Without this check the test would also pass if the animation had already ended by itself.
    ASSERT_TRUE(grid->IsStartAnimRunning());
    grid->FinishStartAnim();
    EXPECT_FALSE(grid->IsStartAnimRunning());
    // No action may be left on the grid, or a later step of the animation could still change what
    // is now shown.
    EXPECT_EQ(grid->getNumberOfRunningActions(), 0u);
    GridItem* light = grid->GetItems().GetItem(1, 0);
    EXPECT_EQ(light->_bg->getOpacity(), 255);
    EXPECT_EQ(light->_shownType, CT_LIGHT);
    EXPECT_EQ(grid->GetItems().GetItem(0, 0)->_shownType, '0');
    EXPECT_FALSE(light->_rays[DIR_RIGHT]->IsForceHidden());
}

TEST_F(FullGridTest, ABoardWithoutItsCellPictureIsRefusedWithoutDividingByZero) {
    // Has to come before Load, which refuses the level when the frame is not in the cache.
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(FullGrid::CELL_FRAME);
    std::unique_ptr<Level> level = MakeSquareLevel(4);
    FullGrid* grid = FullGrid::create("main");
    Scene()->addChild(grid);
    testsupport::LogCapture capture;
    EXPECT_FALSE(grid->Load(level.get()));
    EXPECT_TRUE(capture.contains("no cell picture empty.png"));
    // After the refused Load the grid has no level: Layout logs an error instead of computing a
    // zoom, and a point well inside the rectangle still maps to no cell.
    grid->Layout(engine::Rect(0, 0, 100, 100));
    EXPECT_TRUE(capture.contains("Error: cannot layout grid without level loaded in it"));
    EXPECT_EQ(grid->PixelToCell(engine::Vec2(10, 10)), Coords::Invalid);
}

}  // namespace

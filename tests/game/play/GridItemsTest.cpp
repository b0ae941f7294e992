/*
 * Checks which picture, opacity, rotation and extra sprites the cells of the board get. Tables
 * cover the static functions for background tiles and hidden marks; the other tests put a small
 * level on a FullGrid with Show and look into its GridItem nodes. Triangles, halos and block glows
 * are children of the item sprite found by tag, and for halos and glows the direction is added to
 * the tag, so each side can be checked alone. A test that changes a cell directly has to call
 * LevelChanged before the picture follows.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/GridItems.h"
#include "game/progress/SaveData.h"
#include "tests/game/play/PlayAssets.h"

namespace {

using playtest::PlayAssetsTest;

class GridItemsTest : public PlayAssetsTest {
protected:
    // Half a second passes before the grid is handed back, so tests read final opacities and
    // children rather than halfway values. The level must stay alive as long as the grid shows it.
    FullGrid* Show(Level* level) {
        FullGrid* grid = FullGrid::create("main");
        Scene()->addChild(grid);
        EXPECT_TRUE(grid->Load(level));
        grid->LevelChanged(true);
        Frames(30);  // appear and fade actions end
        return grid;
    }
    static int ChildrenWithTag(engine::Node* node, int tag) {
        int n = 0;
        for (engine::Node* child : node->getChildren()) {
            n += child->getTag() == tag ? 1 : 0;
        }
        return n;
    }
};

TEST(GridItemsBackground, BorderTilesFaceOutwards) {
    struct Case {
        int x, y;
        const char* frame;
        float rotation;
    };
    // The board is 5 wide and 4 high, so the last column is 4 and the last row 3. One corner and
    // one edge picture serve all sides by turning: (4, 0) lies both in the top row and in the
    // right column and must come out as a corner turned by 90, not as an edge.
    const Case cases[] = {
        {0, 0, "cell_bg_top_left.png", 0},  {4, 0, "cell_bg_top_left.png", 90}, {4, 3, "cell_bg_top_left.png", 180},
        {0, 3, "cell_bg_top_left.png", -90}, {2, 0, "cell_bg_top.png", 0},      {4, 1, "cell_bg_top.png", 90},
        {2, 3, "cell_bg_top.png", 180},     {0, 2, "cell_bg_top.png", -90},    {2, 2, "cell_bg.png", 0},
    };
    for (const Case& c : cases) {
        const GridItems::BackgroundInfo info = GridItems::_ComputeBackgroundInfos(c.x, c.y, 5, 4);
        EXPECT_EQ(info.frame, c.frame) << c.x << "," << c.y;
        EXPECT_EQ(info.rotation, c.rotation) << c.x << "," << c.y;
    }
}

TEST(GridItemsMarks, HideTogglesShowMarksAsUndecided) {
    struct Case {
        CType type;
        bool hideNoLight, hideNoBlock;
        CType shown;
    };
    // CT_EMPTY carries both marks, so hiding one leaves the other: without no-light marks it shows
    // as CT_NOT_BLOCK, and with both hidden as CT_UNKNOWN. Lights and planets are not marks and
    // pass through unchanged.
    const Case cases[] = {
        {CT_NOT_LIGHT, true, false, CT_UNKNOWN}, {CT_EMPTY, true, false, CT_NOT_BLOCK},
        {CT_NOT_BLOCK, true, false, CT_NOT_BLOCK}, {CT_EMPTY, false, true, CT_NOT_LIGHT},
        {CT_NOT_BLOCK, false, true, CT_UNKNOWN}, {CT_EMPTY, true, true, CT_UNKNOWN},
        {CT_NOT_LIGHT, true, true, CT_UNKNOWN},  {CT_NOT_BLOCK, true, true, CT_UNKNOWN},
        {CT_LIGHT, true, true, CT_LIGHT},        {'3', true, true, '3'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridItems::ShownType(c.type, c.hideNoLight, c.hideNoBlock), c.shown) << c.type;
    }
}

TEST_F(GridItemsTest, EveryCellTypeShowsItsPictureAtItsOpacity) {
    // A light at (1,1) lights the planet "1" on its left side from the right (a halo) and the
    // planet "2" on its right side from the left (a glowing triangle).
    std::unique_ptr<Level> level = MakeLevel({".lb?X", "2*..1", "0...."});
    FullGrid* grid = Show(level.get());
    struct Case {
        int x, y;
        CType shown;
        bool visible;
        std::uint8_t opacity;
        int z;
    };
    // Marks have an opacity and a z order of their own, while pieces and planets are opaque. The
    // opacity and z given for CT_UNKNOWN are not compared, because its sprite is hidden.
    const Case cases[] = {
        {0, 0, CT_EMPTY, true, GridItem::INDICATORS_OPACITY, GridItem::Z_MARK},
        {1, 0, CT_NOT_LIGHT, true, GridItem::INDICATORS_OPACITY, GridItem::Z_MARK},
        {2, 0, CT_NOT_BLOCK, true, GridItem::INDICATORS_OPACITY, GridItem::Z_MARK},
        {3, 0, CT_UNKNOWN, false, 255, GridItem::Z_ITEM},
        {4, 0, CT_BLOCK, true, 255, GridItem::Z_ITEM},
        {1, 1, CT_LIGHT, true, 255, GridItem::Z_ITEM},
        {0, 1, '2', true, 255, GridItem::Z_ITEM},
        {0, 2, '0', true, 255, GridItem::Z_ITEM},
    };
    for (const Case& c : cases) {
        const GridItem* item = grid->GetItems().GetItem(c.x, c.y);
        EXPECT_EQ(item->_shownType, c.shown) << c.x << "," << c.y;
        EXPECT_EQ(item->_item->isVisible(), c.visible) << c.x << "," << c.y;
        if (c.visible) {
            EXPECT_EQ(item->_item->getOpacity(), c.opacity) << c.x << "," << c.y;
            EXPECT_EQ(item->_item->getLocalZOrder(), c.z) << c.x << "," << c.y;
        }
    }
    // With false, a light, a block and a planet give a numbered frame of their sequence; with
    // true, a light and a planet give a plain name without a frame number.
    for (const auto& [type, name] : std::vector<std::pair<CType, std::string>>{
             {'0', "planet/planet_0000"}, {CT_LIGHT, "sun/sun_0000"}, {CT_BLOCK, "asteroid/asteroid_0000"},
             {CT_NOT_BLOCK, "no_block"}, {CT_NOT_LIGHT, "no_light"}, {CT_EMPTY, "empty"}}) {
        EXPECT_EQ(GridItem::SpriteNameFromType(type, false), name);
    }
    EXPECT_EQ(GridItem::SpriteNameFromType(CT_LIGHT, true), "light");
    EXPECT_EQ(GridItem::SpriteNameFromType('5', true), "planet");
}

TEST_F(GridItemsTest, PlanetsShowTheirLitSidesAndAHaloWhereARayHitsADarkSide) {
    std::unique_ptr<Level> level = MakeLevel({"2*1", "...", "0*5"});
    FullGrid* grid = Show(level.get());
    // Gives -1 if there is no triangles node at all, which differs from a node without children.
    const auto triangles = [&](int x, int y) {
        engine::Node* node = grid->GetItems().GetItem(x, y)->_item->getChildByTag(GridItem::TAG_TRIANGLES);
        return node == nullptr ? -1 : static_cast<int>(node->getChildrenCount());
    };
    EXPECT_EQ(triangles(0, 0), 1);
    EXPECT_EQ(triangles(2, 2), 2);
    EXPECT_EQ(triangles(0, 2), -1);  // planet "0" has no lit side
    engine::Sprite* planet1 = grid->GetItems().GetItem(2, 0)->_item;
    // The light on its left reaches the dark left side of "1"? No: "1" is lit on its left.
    EXPECT_EQ(planet1->getChildByTag(GridItem::TAG_HALO + DIR_LEFT), nullptr);
    // "0" is reached from the right by the light next to it.
    EXPECT_NE(grid->GetItems().GetItem(0, 2)->_item->getChildByTag(GridItem::TAG_HALO + DIR_RIGHT), nullptr);
    // "2" is lit on its right, where the light's ray arrives: a glowing triangle, no halo.
    engine::Node* lit = grid->GetItems().GetItem(0, 0)->_item->getChildByTag(GridItem::TAG_TRIANGLES);
    auto* triangle = dynamic_cast<engine::Sprite*>(lit->getChildren().front());
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("triangle_glow.png"));
    EXPECT_EQ(grid->GetItems().GetItem(0, 0)->_item->getChildByTag(GridItem::TAG_HALO + DIR_RIGHT), nullptr);
}

TEST_F(GridItemsTest, EachPlanetDigitShowsATriangleOnEachOfItsLitSides) {
    struct Case {
        char digit;
        std::vector<float> rotations;  // in the order the triangles are made; up is 360
    };
    // The lists are compared in order: "6" is lit above and to the right and has to make 360
    // first, then 90. The same angles in another order, or 0 instead of 360 for up, would fail.
    const Case cases[] = {{'1', {270}},      {'2', {90}},       {'3', {360}},      {'4', {180}},
                          {'5', {270, 360}}, {'6', {360, 90}},  {'7', {90, 180}},  {'8', {180, 270}}};
    for (const Case& c : cases) {
        std::unique_ptr<Level> level = MakeLevel({"...", std::string(".") + c.digit + ".", "..."});
        FullGrid* grid = Show(level.get());
        engine::Node* triangles = grid->GetItems().GetItem(1, 1)->_item->getChildByTag(GridItem::TAG_TRIANGLES);
        ASSERT_NE(triangles, nullptr) << c.digit;
        std::vector<float> rotations;
        for (const engine::Node* triangle : triangles->getChildren()) {
            rotations.push_back(triangle->getRotation());
        }
        EXPECT_EQ(rotations, c.rotations) << c.digit;
        grid->Unload();
        grid->removeFromParent();
    }
}

TEST_F(GridItemsTest, ABlockGlowsOnEverySideARayReachesAndLosesOnlyTheSideThatGoes) {
    std::unique_ptr<Level> level = MakeLevel({"0*.", "*X.", "..."});
    FullGrid* grid = Show(level.get());
    engine::Sprite* block = grid->GetItems().GetItem(1, 1)->_item;
    // The block at (1, 1) has a light above it and one to its left, so these two sides glow and
    // the right side stays dark.
    EXPECT_NE(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_UP), nullptr);
    EXPECT_NE(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_LEFT), nullptr);
    EXPECT_EQ(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_RIGHT), nullptr);
    // The rim shows the frame of its own animation that the turning block shows of its.
    for (int i = 0; i < 3; ++i) {
        Frames(7);
        auto* loop = dynamic_cast<engine::RepeatForever*>(block->getActionByTag(GridItem::TAG_LOOP_ANIM));
        ASSERT_NE(loop, nullptr);
        // The endless loop wraps the animation, and the frame now showing has to be asked of the
        // inner Animate.
        auto* turn = dynamic_cast<engine::Animate*>(loop->getInnerAction());
        ASSERT_NE(turn, nullptr);
        auto* rim = dynamic_cast<engine::Sprite*>(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_UP));
        EXPECT_EQ(rim->getSpriteFrame(), engine::AnimationCache::getInstance()
                                             .getAnimation("asteroides_up")
                                             ->getFrame(static_cast<size_t>(turn->getCurrentFrameIndex())));
    }
    // Taking the upper light away ends the ray that reached the block from above; the light on its
    // left still shines, so that glow has to stay.
    level->GetCell(1, 0)->current = CT_UNKNOWN;
    grid->LevelChanged(false);
    EXPECT_EQ(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_UP), nullptr);  // fading, no longer found
    EXPECT_NE(block->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_LEFT), nullptr);
    Frames(10);
    // After the fade the old rim must be gone from the children as well. It can no longer be found
    // under its former tag, so it is looked for under -1.
    EXPECT_EQ(ChildrenWithTag(block, -1), 0);
}

TEST_F(GridItemsTest, AMarkPlacedRightAfterALightIsClearedStaysVisible) {
    std::unique_ptr<Level> level = MakeLevel({"0*.", "...", "..."});
    FullGrid* grid = Show(level.get());
    GridItem* item = grid->GetItems().GetItem(1, 0);
    level->GetCell(1, 0)->current = CT_UNKNOWN;
    grid->LevelChanged(false);  // the light shrinks away over 0.1 s...
    // Two frames are about 0.03 seconds, so the 0.1 second shrink is still under way when the mark
    // arrives.
    Frames(2);
    level->GetCell(1, 0)->current = CT_NOT_LIGHT;
    grid->LevelChanged(false);  // ...and a mark comes before it has gone
    // Half a second is long enough for any leftover end of the shrink to hide the sprite or leave
    // it small, which the checks below would catch.
    Frames(30);
    EXPECT_EQ(item->_shownType, CT_NOT_LIGHT);
    EXPECT_TRUE(item->_item->isVisible());
    EXPECT_FLOAT_EQ(item->_item->getScale(), 1.0f);
    EXPECT_EQ(item->_item->getOpacity(), GridItem::INDICATORS_OPACITY);
}

TEST_F(GridItemsTest, HighContrastMarksAndReducedAnimationsStillFrames) {
    // The options have to be in place before Show builds the board, so that the items are made
    // with them.
    SaveData save(false);
    save.SetAsMain();
    save.gamePlayData.highContrast = true;
    save.gamePlayData.graphicsOption = 1;
    std::unique_ptr<Level> level = MakeLevel({"0*l", "*X.", "..."});
    FullGrid* grid = Show(level.get());
    EXPECT_EQ(grid->GetItems().GetItem(2, 0)->_item->getOpacity(), GridItem::INDICATORS_OPACITY_HIGH);
    GridItem* block = grid->GetItems().GetItem(1, 1);
    // With graphicsOption at 1 the block does not turn, so it has no loop action whose frame the
    // rim could follow.
    EXPECT_EQ(block->_item->getActionByTag(GridItem::TAG_LOOP_ANIM), nullptr);
    auto* glow = dynamic_cast<engine::Sprite*>(block->_item->getChildByTag(GridItem::TAG_ASTEROID_GLOW + DIR_UP));
    ASSERT_NE(glow, nullptr);
    const engine::Animation* rim = engine::AnimationCache::getInstance().getAnimation("asteroides_up");
    // The still block keeps its frame number in _frameIndex, and the rim must show the same number
    // of its own animation, or the two pictures would not match.
    EXPECT_EQ(glow->getSpriteFrame(), rim->getFrame(static_cast<size_t>(block->_frameIndex)));
}

}  // namespace

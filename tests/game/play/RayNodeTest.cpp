/*
 * Checks the light rays on the board, from the arithmetic that cuts a length into pieces to the
 * sprites that draw them. The segment test calls the static computation directly; the others put a
 * ray on a board node, give it a target and step it by hand at 60 updates a second. Lengths are in
 * cells, and the expected values come from the ray's own speed constants, so a changed speed does
 * not break them.
 */
#include <gtest/gtest.h>

#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/RayNode.h"
#include "game/play/RaySprite.h"
#include "tests/game/play/PlayAssets.h"

namespace {

using playtest::PlayAssetsTest;

TEST(RayNodeSegments, WholeUnitsThenTheRestWithTheEdgeFadeLast) {
    // Lengths go in as cells and come out in texture units of 4 cells: 9.5 / 4 = 2.375 gives 1, 1
    // and 0.375. At an edge the last 0.3 cell, 0.075 of a unit, is split off as the fading piece,
    // which leaves 0.3 before it.
    struct Case {
        float length, fullLength;
        bool edge;
        std::vector<float> segments;
        std::vector<bool> fades;
    };
    const Case cases[] = {
        {9.5f, 9.5f, true, {1, 1, 0.3f, 0.075f}, {false, false, false, true}},
        {9.5f, 9.5f, false, {1, 1, 0.375f}, {false, false, false}},
        {1, 1, false, {0.25f}, {false}},
        {0.1f, 9.5f, true, {0.025f}, {false}},    // not yet in the last 0.3 cell
        {0.1f, 0.2f, true, {0.025f}, {true}},      // all of it in the last 0.3 cell
        {4, 4, true, {0.925f, 0.075f}, {false, true}},
    };
    for (const Case& c : cases) {
        std::vector<float> segments;
        std::vector<bool> fades;
        RayNode::ComputeSegments(c.length, c.fullLength, c.edge, segments, fades);
        ASSERT_EQ(segments.size(), c.segments.size()) << c.length;
        for (size_t i = 0; i < segments.size(); ++i) {
            EXPECT_NEAR(segments[i], c.segments[i], 1e-5f) << c.length << " #" << i;
        }
        EXPECT_EQ(fades, c.fades) << c.length;
    }
}

class RayNodeTest : public PlayAssetsTest {
protected:
    // The scale is set on the board before the ray is created from it. Each call makes a new board
    // and moves the member to it.
    RayNode* MakeRay(float boardScale) {
        board = engine::Node::create();
        board->setScale(boardScale);
        Scene()->addChild(board);
        RayNode* ray = RayNode::create(board);
        board->addChild(ray);
        return ray;
    }
    // Calls update directly, so the ray's time does not depend on the director's frames.
    static void Step(RayNode* ray, int frames) {
        for (int i = 0; i < frames; ++i) {
            ray->update(1.0f / 60);
        }
    }
    engine::Node* board = nullptr;
};

TEST_F(RayNodeTest, GrowsAtItsSpeedDividedByTheBoardScaleAndShrinksFaster) {
    for (float scale : {1.0f, 2.0f}) {
        RayNode* ray = MakeRay(scale);
        ray->SetTarget(RayInfo{6, 6, false});
        Step(ray, 6);  // 0.1 s
        EXPECT_NEAR(ray->GetLength(), RayNode::INC_SPEED * 0.1f / scale, 1e-3f) << scale;
        Step(ray, 60);
        // A full second is more than the way needs, so the exact match shows that the ray stops at
        // its target without overshooting.
        EXPECT_FLOAT_EQ(ray->GetLength(), 6);
        ray->SetTarget(RayInfo{2, 2, false});
        Step(ray, 1);
        // A single frame is measured, while the ray is still on its way from 6 to 2.
        EXPECT_NEAR(ray->GetLength(), 6 - RayNode::DEC_SPEED / 60 / scale, 1e-3f) << scale;
        Step(ray, 60);
        EXPECT_FLOAT_EQ(ray->GetLength(), 2);
    }
}

TEST_F(RayNodeTest, ARemovedLightFadesItsRayOutAtItsLengthThenHidesIt) {
    RayNode* ray = MakeRay(1);
    ray->SetTarget(RayInfo{3, 3, false});
    Step(ray, 30);
    EXPECT_FLOAT_EQ(ray->GetRayOpacity(), 1);
    EXPECT_TRUE(ray->isVisible());
    // An empty target stands for no light. The length has to stay at 3 while the opacity falls,
    // unlike a shorter target, which pulls the ray in.
    ray->SetTarget(RayInfo{});
    Step(ray, 6);  // 0.1 s of the 0.15 s
    EXPECT_FLOAT_EQ(ray->GetLength(), 3);
    EXPECT_NEAR(ray->GetRayOpacity(), 1 - RayNode::DEC_OPACITY * 0.1f, 1e-3f);
    // Ten frames in all, about 0.167 s, which is past the 0.15 s fade; only now does the length
    // drop to 0.
    Step(ray, 4);
    EXPECT_FLOAT_EQ(ray->GetRayOpacity(), 0);
    EXPECT_FLOAT_EQ(ray->GetLength(), 0);
    EXPECT_FALSE(ray->isVisible());
}

TEST_F(RayNodeTest, AForceHiddenRayGrowsAgainFromItsCellWhenReleased) {
    RayNode* ray = MakeRay(1);
    ray->SetTarget(RayInfo{3, 3, false});
    Step(ray, 30);
    ray->SetForceHidden(true);
    Step(ray, 12);
    EXPECT_FLOAT_EQ(ray->GetLength(), 0);
    EXPECT_FALSE(ray->isVisible());
    // No new target is given: the ray kept its 3 cells while hidden and sets out again from length
    // 0.
    ray->SetForceHidden(false);
    Step(ray, 1);
    EXPECT_NEAR(ray->GetLength(), RayNode::INC_SPEED / 60, 1e-4f);
    EXPECT_TRUE(ray->isVisible());
}

TEST_F(RayNodeTest, TheSpritesContinueTheTextureAndTheLastOneFadesAtTheEdge) {
    RayNode* ray = MakeRay(1);
    ray->SetTarget(RayInfo{9.5f, 9.5f, true});
    Step(ray, 60);
    const std::vector<RaySprite*>& sprites = ray->GetSprites();
    ASSERT_EQ(sprites.size(), 4u);
    const float unit = sprites[0]->getSpriteFrame()->getRect().size.width;
    float x = 0;
    // Pieces must lie end to end without gaps: for 9.5 cells they start at 0, 1, 2 and 2.3 units.
    for (size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_NEAR(sprites[i]->getPositionX(), x, 1e-3f) << i;
        EXPECT_NEAR(sprites[i]->getTextureRect().size.width, ray->GetSegments()[i] * unit, 1e-3f) << i;
        x += ray->GetSegments()[i] * unit;
    }
    // The third piece starts where the second ended in the texture: at 0.0 of a unit; the
    // fourth at 0.3 of one.
    const float origin = sprites[0]->getSpriteFrame()->getRect().origin.x;
    EXPECT_NEAR(sprites[3]->getTextureRect().origin.x - origin, 0.3f * unit, 1e-3f);
    const engine::Quad& last = sprites[3]->getQuad();
    // Only the right corners are transparent, so the piece fades along the ray; the piece before
    // it stays opaque up to the seam.
    EXPECT_EQ(last.br.color.a, 0);
    EXPECT_EQ(last.tr.color.a, 0);
    EXPECT_EQ(last.bl.color.a, 255);
    const engine::Quad& before = sprites[2]->getQuad();
    EXPECT_EQ(before.br.color.a, 255);
}

}  // namespace

/*
 * Checks how a nine-slice sprite divides its box and which part of the picture each slice reads.
 * Slices run left to right, then bottom to top, so 0 to 2 are the bottom row, 4 is the centre and
 * 8 the top right corner. The tests resize a box, swap its frame or animate it, then read the
 * quads back from getSliceQuads.
 */
#include "engine/widgets/Scale9Sprite.h"

#include "engine/actions/Animate.h"
#include "engine/resources/Animation.h"
#include "engine/scene/Scene.h"
#include "tests/engine/widgets/WidgetTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Vec2;

class Scale9SpriteTest : public enginetest::WidgetTest {};

// Gives the x positions that bound the three bottom slices: three left edges and the last right
// edge. It needs a full row of three; with fewer than three slices at(2) throws, and in a box cut
// to four slices index 2 already belongs to the upper row.
std::vector<float> columnEdges(const Scale9Sprite& sprite) {
    std::vector<float> edges;
    for (std::size_t i = 0; i < 3 && i < sprite.getSliceQuads().size(); ++i) {
        edges.push_back(sprite.getSliceQuads()[i].bl.position.x);
    }
    edges.push_back(sprite.getSliceQuads().at(2).br.position.x);
    return edges;
}

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    // a.png is 16 x 16 at the texture's top-left; the centre rectangle leaves 4-point borders.
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("a.png", Rect(4, 4, 8, 8));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(16, 16));
    box->setContentSize(Size(40, 30));
    const auto& slices = box->getSliceQuads();
    ASSERT_EQ(slices.size(), 9u);
    // The right border starts at 40 - 4 = 36 and the top one at 30 - 4 = 26; only the middle
    // grows, from 8 points to 32 across and 22 up.
    EXPECT_EQ(columnEdges(*box), (std::vector<float>{0, 4, 36, 40}));
    EXPECT_EQ(slices[3].bl.position.y, 4);
    EXPECT_EQ(slices[6].bl.position.y, 26);
    EXPECT_EQ(slices[8].tr.position, Vec2(40, 30));
    // The centre slice reads the centre rectangle of the picture.
    EXPECT_EQ(slices[4].tl.texCoords, Vec2(4 / 64.f, 4 / 32.f));
    EXPECT_EQ(slices[4].br.texCoords, Vec2(12 / 64.f, 12 / 32.f));
}

TEST_F(Scale9SpriteTest, CornersShrinkWhenTheBoxIsSmallerThanThem) {
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("a.png", Rect(4, 4, 8, 8));
    box->setContentSize(Size(6, 6));
    // Two 4-point borders need 8 points but have 6, so each shrinks to 3. Nothing is left for the
    // middle row and column, and only the four corners remain.
    ASSERT_EQ(box->getSliceQuads().size(), 4u);
    EXPECT_EQ(box->getSliceQuads()[0].tr.position, Vec2(3, 3));
    EXPECT_EQ(box->getSliceQuads()[3].tr.position, Vec2(6, 6));
}

TEST_F(Scale9SpriteTest, ChangingTheFrameKeepsSizeAndInsets) {
    // Borders of 4 on the left and top; on the right 10 in a.png, 4 in the 10-wide b_0000.png.
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("a.png", Rect(4, 4, 2, 2));
    box->setContentSize(Size(40, 30));
    EXPECT_EQ(columnEdges(*box), (std::vector<float>{0, 4, 30, 40}));
    box->setSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("dir/b_0000.png"));
    EXPECT_EQ(box->getContentSize(), Size(40, 30));
    EXPECT_EQ(box->getCapInsets(), Rect(4, 4, 2, 2));
    // The insets are measured in the 10-point picture, not in its 16-point untrimmed box: 10 - 4 -
    // 2 leaves 4 on the right, so that border starts at 40 - 4 = 36.
    EXPECT_EQ(columnEdges(*box), (std::vector<float>{0, 4, 36, 40}));

    Scale9Sprite* thirds = Scale9Sprite::createWithSpriteFrameName("dir/b_0000.png");
    thirds->setContentSize(Size(30, 24));
    EXPECT_EQ(thirds->getSliceQuads().size(), 9u);
    // Without insets the picture is cut into equal thirds, so the left border is a third of its 10
    // points, whatever the box width.
    EXPECT_FLOAT_EQ(thirds->getSliceQuads()[1].bl.position.x, 10.0f / 3);

    testsupport::LogCapture log;
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(Scale9SpriteTest, AnAnimationChangesFramesButNotTheStretchedSize) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    engine::Animation* animation = engine::Animation::create(
        {frames.getSpriteFrameByName("dir/b_0000.png"), frames.getSpriteFrameByName("dir/b_0001.png")}, 0.1f);
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("dir/b_0000.png");
    box->setContentSize(Size(50, 40));
    engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName("a.png");
    scene()->addChild(box);
    scene()->addChild(plain);
    box->runAction(engine::Animate::create(animation));
    plain->runAction(engine::Animate::create(animation));
    m_headless.runFrames(9);
    EXPECT_EQ(box->getSpriteFrame(), frames.getSpriteFrameByName("dir/b_0001.png"));
    EXPECT_EQ(plain->getSpriteFrame(), frames.getSpriteFrameByName("dir/b_0001.png"));
    EXPECT_EQ(box->getContentSize(), Size(50, 40));
    // A plain sprite takes the untrimmed size of the new frame, while the stretched box above
    // keeps the size it was given.
    EXPECT_EQ(plain->getContentSize(), Size(16, 20));
    // In b_0000.png the top edge has v 0, so 12 / 32 here can only come from the second frame.
    EXPECT_EQ(box->getSliceQuads().back().tr.texCoords, Vec2(26 / 64.f, 12 / 32.f)) << "reads the new frame";
}

}  // namespace

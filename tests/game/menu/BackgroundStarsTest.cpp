/*
 * Checks the menu's star field and its background picture against a 1280 by 720 scene. Both
 * objects create their nodes in the scene on their first Update, so each test calls Update(0)
 * before it looks anything up. The star tests then read positions or call _Drift directly with a
 * chosen time step; the picture test recomputes the scale and the cut from the texture's own size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/resources/TextureCache.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/Background.h"
#include "game/menu/BackgroundStars.h"
#include "tests/game/play/PlayAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayAssetsTest;

// Copies the positions out, so they can still be compared after the stars they came from are gone.
std::vector<engine::Vec2> Positions(const engine::Node* stars) {
    std::vector<engine::Vec2> positions;
    for (const engine::Node* star : stars->getChildren()) {
        positions.push_back(star->getPosition());
    }
    return positions;
}

using BackgroundStarsTest = PlayAssetsTest;

TEST_F(BackgroundStarsTest, SeventyStarsFromAFixedSeedAfterEveryInstall) {
    std::vector<engine::Vec2> first;
    for (int run = 0; run < 2; ++run) {
        // Declared inside the loop, so the first field is destroyed before the second is
        // installed, and the second run has to start its seed afresh to give the same positions.
        BackgroundStars stars;
        stars.Update(0);
        ASSERT_NE(stars.GetStars(), nullptr);
        EXPECT_EQ(stars.GetStars()->getParent(), Scene());
        EXPECT_EQ(stars.GetStars()->getLocalZOrder(), BackgroundStars::Z_ORDER);
        EXPECT_EQ(stars.GetStars()->getChildrenCount(), static_cast<size_t>(BackgroundStars::STAR_COUNT));
        for (const engine::Node* star : stars.GetStars()->getChildren()) {
            EXPECT_EQ(star->getOpacity(), 0);  // each twinkles in
            EXPECT_GE(star->getPositionX(), 0);
            EXPECT_LE(star->getPositionX(), 1280);
        }
        if (run == 0) {
            first = Positions(stars.GetStars());
        } else {
            EXPECT_EQ(Positions(stars.GetStars()), first);
        }
    }
}

TEST_F(BackgroundStarsTest, StarsDriftRightAndUpAndWrapAtTheEdges) {
    BackgroundStars stars;
    stars.Update(0);
    // One star stands for all of them: it is placed by hand before each drift, so its random start
    // does not matter.
    engine::Node* star = stars.GetStars()->getChildren().front();
    const engine::Size area(1280, 720);
    star->setPosition(100, 200);
    stars._Drift(1.0f, area);
    // The vertical step is also scaled by the width, 1280, and not by the height, so the direction
    // of the drift does not change with the shape of the screen.
    EXPECT_FLOAT_EQ(star->getPositionX(), 100 + 1280 * BackgroundStars::DRIFT_SPEED.x);
    EXPECT_FLOAT_EQ(star->getPositionY(), 200 + 1280 * BackgroundStars::DRIFT_SPEED.y);
    // Nine units past the right edge, the next step sends the star back to just before the left
    // edge. The vertical move goes on as usual: wrapping one axis leaves the other alone.
    star->setPosition(1289, 300);
    stars._Drift(0.5f, area);
    EXPECT_FLOAT_EQ(star->getPositionX(), -BackgroundStars::WRAP_MARGIN);
    EXPECT_FLOAT_EQ(star->getPositionY(), 300 + 0.5f * 1280 * BackgroundStars::DRIFT_SPEED.y);
    star->setPosition(10, 729);
    stars._Drift(0.5f, area);
    EXPECT_FLOAT_EQ(star->getPositionY(), -BackgroundStars::WRAP_MARGIN);
}

TEST_F(BackgroundStarsTest, ABandOfTheSquarePictureCoversTheFrame) {
    // The texture is put in the cache before the first Update and taken out at the end, so later
    // tests do not find it there.
    engine::TextureCache::getInstance().addImage(Background::TEXTURE);
    Background background;
    testsupport::LogCapture capture;
    background.Update(0);
    auto* picture = dynamic_cast<engine::Sprite*>(Scene()->getChildByName(Background::NODE_NAME));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), Background::Z_ORDER);
    const float side = static_cast<float>(picture->getTexture()->getPixelsWide());
    // For a picture 1024 pixels wide the scale is 1280 / 1024 = 1.25, the band is 1024 * 720 /
    // 1280 = 576 pixels high, and it starts at (1024 - 576) / 2 = 224, so equal strips are cut off
    // above and below.
    EXPECT_FLOAT_EQ(picture->getScale(), 1280 / side);
    EXPECT_FLOAT_EQ(picture->getTextureRect().size.height, side * 720 / 1280);
    EXPECT_FLOAT_EQ(picture->getTextureRect().origin.y, (side - side * 720 / 1280) / 2);
    EXPECT_EQ(background.GetGeneratedValue(), 1280);
    // Generating again has to replace the picture and not add a second one, which the count by
    // name below shows.
    background.GenerateBackground(Background::BG_SIMPLE, 0);
    background.Update(0);
    int pictures = 0;
    for (const engine::Node* child : Scene()->getChildren()) {
        pictures += child->getName() == Background::NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
    engine::TextureCache::getInstance().removeTextureForKey(Background::TEXTURE);
}

}  // namespace

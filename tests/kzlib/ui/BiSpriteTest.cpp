/*
 * Checks BiSprite, which shows one sprite frame as two stacked progress timers: the bottom part
 * fills up to the given fraction and the top part covers the rest. The fixture puts a frame of 8
 * by 40 into the shared cache, from which the sprite is built by name. The tests then read the
 * geometry of the parts through drawnRows, along with their order, names and colours.
 */
#include "kzlib/ui/BiSprite.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/widgets/ProgressTimer.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr float HEIGHT = 40;

// The lowest and highest y a part draws, or nullopt when it draws nothing.
std::optional<std::pair<float, float>> drawnRows(const engine::ProgressTimer* part) {
    // The indices decide whether something is drawn, so vertices left over in an empty part must
    // not count.
    if (part->getIndices().empty()) {
        return std::nullopt;
    }
    // Both limits start at the opposite end, so the first vertex already moves them to its own
    // height.
    float low = HEIGHT;
    float high = 0;
    for (const engine::Vertex& vertex : part->getVertices()) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    return std::pair(low, high);
}

class BiSpriteTest : public ::testing::Test {
protected:
    BiSpriteTest() {
        texture = engine::Texture2D::createEmpty(8, 40);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 8, HEIGHT)), "gauge.png");
    }
    // The cache outlives the test, so the frame is taken out again.
    ~BiSpriteTest() override { engine::SpriteFrameCache::getInstance().removeSpriteFrames(); }

    engine::RefPtr<engine::Texture2D> texture;
};

TEST_F(BiSpriteTest, TheBottomPartDrawsTheFractionAndTheTopPartTheRest) {
    using Rows = std::optional<std::pair<float, float>>;
    // The split lies at fraction times 40, so 0.25 puts it at 10: the bottom draws 0 to 10 and the
    // top 10 to 40. At 0 and 1 one part has no height left and must draw nothing.
    const struct {
        float fraction;
        Rows bottom;
        Rows top;
    } cases[] = {
        {0.25f, std::pair(0.0f, 10.0f), std::pair(10.0f, HEIGHT)},
        {1, std::pair(0.0f, HEIGHT), std::nullopt},
        {0, std::nullopt, std::pair(0.0f, HEIGHT)},
        {0.5f, std::pair(0.0f, 20.0f), std::pair(20.0f, HEIGHT)},
    };
    // One sprite serves all cases, so a part that was empty in one case must draw again in the
    // next. The starting 0.6 is replaced before anything is measured.
    engine::RefPtr<BiSprite> sprite = BiSprite::createWithSpriteFrameName("gauge.png", 0.6f);
    ASSERT_TRUE(sprite);
    for (const auto& c : cases) {
        sprite->SetPercentage(c.fraction);
        EXPECT_EQ(drawnRows(sprite->GetParts()[0]), c.bottom) << c.fraction;
        EXPECT_EQ(drawnRows(sprite->GetParts()[1]), c.top) << c.fraction;
    }
}

TEST_F(BiSpriteTest, ThePartsAreNamedChildrenBottomFirstAndTakeTheColour) {
    engine::RefPtr<BiSprite> sprite = BiSprite::createWithSpriteFrameName("gauge.png", 0.25f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getName(), "BiSprite");
    ASSERT_EQ(sprite->getChildrenCount(), 2u);
    // The order matters to callers that pick a part by its index: 0 is the bottom, 1 the top.
    EXPECT_EQ(sprite->getChildren()[0], sprite->GetParts()[0]);
    EXPECT_EQ(sprite->getChildren()[0]->getName(), "bottom");
    EXPECT_EQ(sprite->getChildren()[1]->getName(), "top");
    // BiSprite takes a fraction from 0 to 1 but the timers count in percent, so 0.25 becomes 25
    // below and 75 above.
    EXPECT_FLOAT_EQ(sprite->GetParts()[0]->getPercentage(), 25);
    EXPECT_FLOAT_EQ(sprite->GetParts()[1]->getPercentage(), 75);
    sprite->SetColor({200, 10, 30});
    for (engine::ProgressTimer* part : sprite->GetParts()) {
        EXPECT_EQ(part->getColor(), engine::Color3B(200, 10, 30));
    }
}

TEST_F(BiSpriteTest, AMissingFrameBuildsNothing) {
    testsupport::LogCapture capture;
    // The caller gets null instead of a sprite without parts, so the result has to be tested
    // before use.
    EXPECT_EQ(BiSprite::createWithSpriteFrameName("missing.png", 0.5f), nullptr);
    EXPECT_TRUE(capture.contains("Error: BiSprite: no sprite frame missing.png"));
}

}  // namespace

// Draws of one state join an earlier batch only where nothing drawn between overlaps them, so
// what the frame shows is what drawing every submission in its order shows.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/render/GLSceneTest.h"

namespace {

using engine::Color4B;
using engine::Vec2;

// A node whose draw makes the renderer draw everything submitted before it, as code drawing
// with GL itself does: between two of them no draw can move.
class Barrier : public engine::Node {
public:
    static Barrier* create() {
        auto* node = new Barrier();
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform&) override { renderer.drawCustom([] {}); }
};

class GLBatchOrderTest : public enginetest::GLSceneTest {
protected:
    // Translucent pictures of three textures and translucent shapes, scattered so that some
    // overlap (where the order shows) and many do not.
    void scatter(bool barriers) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, kWidth);
        std::uniform_real_distribution<float> y(0, kHeight);
        std::uniform_int_distribution<int> kind(0, 3);
        std::uniform_real_distribution<float> size(4, 20);
        for (int i = 0; i < 120; ++i) {
            const int k = kind(random);
            const Vec2 at(x(random), y(random));
            if (k == 3) {
                engine::DrawNode* shape = engine::DrawNode::create();
                const float side = size(random);
                shape->drawSolidRect(at, at + Vec2(side, side), engine::Color4F(0.2f, 0.9f, 0.4f, 0.5f));
                shape->drawLine(at, at + Vec2(side, 0), engine::Color4F(1, 1, 0, 0.7f));
                scene()->addChild(shape);
            } else {
                engine::Sprite* sprite = engine::Sprite::createWithTexture(m_textures[static_cast<size_t>(k)].get());
                sprite->setPosition(at);
                sprite->setScale(size(random) / 8);
                sprite->setRotation(x(random));
                scene()->addChild(sprite);
            }
            if (barriers) {
                scene()->addChild(Barrier::create());
            }
        }
    }

    std::vector<engine::RefPtr<engine::Texture2D>> m_textures = {
        enginetest::solidTexture(8, 8, Color4B(255, 0, 0, 160)),
        enginetest::solidTexture(8, 8, Color4B(0, 0, 255, 200)),
        enginetest::solidTexture(8, 8, Color4B(255, 255, 255, 255)),
    };
};

TEST_F(GLBatchOrderTest, FewerDrawCallsShowWhatDrawingEverySubmissionInOrderShows) {
    scatter(true);
    const engine::Image inOrder = drawFrame();
    const unsigned inOrderCalls = renderer().getDrawnBatches();
    scene()->removeAllChildren();
    scatter(false);
    const engine::Image batched = drawFrame();
    EXPECT_LT(renderer().getDrawnBatches() * 2, inOrderCalls);
    ASSERT_EQ(batched.pixels().size(), inOrder.pixels().size());
    size_t differing = 0;
    for (size_t i = 0; i < batched.pixels().size(); ++i) {
        differing += batched.pixels()[i] != inOrder.pixels()[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u);
}

}  // namespace

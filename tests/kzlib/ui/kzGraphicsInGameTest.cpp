/*
 * Runs the whole game through a window change from landscape to portrait, and checks that the new
 * size passes from the game through kzGraphics to the view's design resolution, the node's layout
 * and the listeners.
 */
#include <gtest/gtest.h>

#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "tests/kzlib/core/kzTestGame.h"

namespace {

class kzGraphicsInGameTest : public kztest::GameFixture {};

class CountingListener : public kzResolutionChangeListener {
public:
    void OnResolutionChange() override { ++told; }
    int told = 0;
};

// The application's own frame: a window change reaches the layouts within the next frame.
TEST_F(kzGraphicsInGameTest, AWindowTurnedToPortraitRelaysTheScreenInTheNextFrame) {
    SetFrame(1280, 720);
    Launch();
    Frames(1);
    kzUILayoutableNode* node = kzUILayoutableNode::create("screen");
    node->setContentSize(engine::Size(100, 100));
    game->GetScene()->addChild(node);
    // The first layout serves landscape and the second portrait, as the two positions checked in
    // this test show.
    node->AddLayouts(kzUILayout::create("onscreen", engine::Vec2(0, 0), engine::Vec2(0, 0)),
                     kzUILayout::create("onscreen", engine::Vec2(1, 1), engine::Vec2(1, 1)));
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));

    CountingListener listener;
    game->onScreenSizeChanged(720, 1280);
    Frames(1);
    EXPECT_EQ(kzGraphics::Get()->orientation, kzGraphics::PORTRAIT);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize(), engine::Size(720, 1280));
    // The top right corner of the new screen less the node's size: 720 - 100 = 620 and 1280 - 100
    // = 1180.
    EXPECT_EQ(node->getPosition(), engine::Vec2(620, 1180));
    // Further frames give a late second relayout the chance to show up in the count.
    Frames(2);
    EXPECT_EQ(listener.told, 1) << "one change, one relayout: the safe area is read in the new units at once";
}

}  // namespace

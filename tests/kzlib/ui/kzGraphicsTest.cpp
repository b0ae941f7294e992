/*
 * Checks how kzGraphics turns the view's frame and safe area into resolution, origin, orientation
 * and ratios, and how it converts between pixels, viewport fractions and centimetres. Most tests
 * take the instance of a kzUITestScreen, change the view and run frames, since a change is picked
 * up by an update and then passed to the listeners. Others build their own kzGraphics, which takes
 * over as the singleton. The last tests cover kzGraphicsConfig, a plain store of window settings
 * that needs no screen.
 */
#include "kzlib/ui/kzGraphics.h"

#include <gtest/gtest.h>

#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

class CountingListener : public kzResolutionChangeListener {
public:
    void OnResolutionChange() override { ++told; }
    int told = 0;
};

TEST(kzGraphicsTest, OrientationAndRatiosFollowTheSafeArea) {
    struct Case {
        engine::Rect safe;
        int orientation;
        float aspect;
    };
    // The aspect is the safe width over the safe height, 1000 / 500 = 2. A square counts as
    // portrait, and a safe area without width gives 1 instead of 0 / 500.
    const Case cases[] = {
        {engine::Rect(0, 0, 1000, 500), kzGraphics::LANDSCAPE, 2.0f},
        {engine::Rect(0, 0, 500, 500), kzGraphics::PORTRAIT, 1.0f},
        {engine::Rect(0, 40, 500, 900), kzGraphics::PORTRAIT, 500.0f / 900.0f},
        {engine::Rect(0, 0, 0, 500), kzGraphics::PORTRAIT, 1.0f},
    };
    kztest::kzUITestScreen screen(1000, 1000, engine::Rect(0, 0, 1000, 1000));
    for (const Case& c : cases) {
        screen.SetScreen(1000, 1000, c.safe);
        EXPECT_EQ(screen.graphics().orientation, c.orientation) << c.safe.size.width;
        EXPECT_FLOAT_EQ(screen.graphics().aspectRatio, c.aspect) << c.safe.size.width;
        // The full ratio comes from the 1000 by 1000 screen, so the safe area doesn't move it.
        EXPECT_FLOAT_EQ(screen.graphics().fullAspectRatio, 1.0f);
    }
}

TEST(kzGraphicsTest, ASafeAreaChangeAloneTellsEveryListener) {
    kztest::kzUITestScreen screen(1280, 720, engine::Rect(0, 0, 1280, 720));
    CountingListener a;
    CountingListener b;
    // The values were already taken when the screen was set up, so idle frames must tell nobody.
    screen.RunFrames(2);
    EXPECT_EQ(a.told, 0) << "nothing changed";
    screen.headless().view().setSafeAreaRect(engine::Rect(80, 0, 1120, 720));
    screen.RunFrames(2);
    // Two frames ran but one change was made, so the second frame must find nothing new.
    EXPECT_EQ(a.told, 1);
    EXPECT_EQ(b.told, 1);
    EXPECT_EQ(screen.graphics().origin, engine::Vec2(80, 0));
    EXPECT_EQ(screen.graphics().resolution, engine::Size(1120, 720));
}

TEST(kzGraphicsTest, AFrameChangeSetsTheDesignResolutionAndInstallDoesNot) {
    kztest::kzUITestScreen screen(640, 480, engine::Rect(0, 0, 640, 480));
    engine::GLView& view = screen.headless().view();
    // Differs from the frame on purpose: if Install wrote the design resolution, the check below
    // would see 640 by 480.
    view.setDesignResolutionSize(320, 240, engine::ResolutionPolicy::SHOW_ALL);
    kzGraphics second;
    second.Install();
    EXPECT_EQ(view.getDesignResolutionSize(), engine::Size(320, 240));
    // The full resolution is the frame's size, not the design resolution of 320 by 240.
    EXPECT_EQ(second.fullResolution, engine::Size(640, 480));
    view.setFrameSize(720, 1280);
    view.setSafeAreaRect(engine::Rect(0, 0, 720, 1280));
    second.Update(0);
    EXPECT_EQ(view.getDesignResolutionSize(), engine::Size(720, 1280));
    EXPECT_EQ(view.getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(second.orientation, kzGraphics::PORTRAIT);
}

TEST(kzGraphicsTest, ViewportIsTheSafeAreaNotTheFrame) {
    kztest::kzUITestScreen screen(1280, 720, engine::Rect(100, 20, 1000, 600));
    const kzGraphics& g = screen.graphics();
    // A point is scaled by the safe size and then moved by its origin: 100 + 0.5 * 1000 = 600 and
    // 20 + 0.5 * 600 = 320.
    EXPECT_EQ(g.ViewportToScreen(engine::Vec2(0.5f, 0.5f)), engine::Vec2(600, 320));
    EXPECT_EQ(g.ViewportToScreen(engine::Vec2(0, 0)), engine::Vec2(100, 20));
    // A size is scaled without adding the origin. A rectangle combines both: its corner converts
    // as a point, its extent as a size.
    EXPECT_EQ(g.ViewportToScreen(engine::Size(0.5f, 0.5f)), engine::Size(500, 300));
    EXPECT_EQ(g.ViewportToScreen(engine::Rect(0.1f, 0.5f, 0.5f, 0.5f)), engine::Rect(200, 320, 500, 300));
    // Points outside 0 to 1 are not clamped: x = -0.5 becomes 100 - 500 = -400 and must come back
    // as -0.5.
    for (const engine::Vec2 v : {engine::Vec2(0.25f, 0.75f), engine::Vec2(-0.5f, 1.5f), engine::Vec2(1, 0)}) {
        const engine::Vec2 back = g.ScreenToViewport(g.ViewportToScreen(v));
        EXPECT_NEAR(back.x, v.x, 1e-6f);
        EXPECT_NEAR(back.y, v.y, 1e-6f);
    }
    const engine::Rect r = g.ScreenToViewport(engine::Rect(600, 320, 250, 60));
    // The way back subtracts the origin before dividing: (600 - 100) / 1000 = 0.5, while the width
    // is just 250 / 1000 = 0.25.
    EXPECT_EQ(r, engine::Rect(0.5f, 0.5f, 0.25f, 0.1f));
}

TEST(kzGraphicsTest, NoSafeAreaGivesZeroViewportsInsteadOfDividingByZero) {
    // Without Install the safe area still has no size, which is the divisor of ScreenToViewport.
    kzGraphics graphics;
    EXPECT_EQ(graphics.ScreenToViewport(engine::Vec2(10, 10)), engine::Vec2());
    EXPECT_EQ(graphics.ScreenToViewport(engine::Size(10, 10)), engine::Size());
    EXPECT_EQ(graphics.aspectRatio, 1.0f);
}

TEST(kzGraphicsTest, CentimetresUseTheDeviceDensityOr240) {
    kztest::kzUITestScreen screen(640, 480, engine::Rect(0, 0, 640, 480));
    // Pixels per centimetre are the density over 2.54, so 254 gives 100. A density of 0 or 0.5 is
    // taken as unusable and replaced by 240.
    const std::pair<float, float> cases[] = {{0, 240 / 2.54f}, {0.5f, 240 / 2.54f}, {160, 160 / 2.54f}, {254, 100}};
    for (const auto& [dpi, perCm] : cases) {
        screen.headless().view().setDPI(dpi);
        // No frame runs after setDPI, so the density has to be read when the conversion is called.
        EXPECT_NEAR(screen.graphics().CentimetersToPixels(1), perCm, 1e-3f) << dpi;
        EXPECT_NEAR(screen.graphics().PixelsToCentimeters(perCm * 3), 3, 1e-5f) << dpi;
    }
}

// The view's safe area starts at x = 50, yet after forcing a size the origin is zero and both
// resolutions agree.
TEST(kzGraphicsTest, AForcedResolutionIsAllSafe) {
    kztest::kzUITestScreen screen(1280, 720, engine::Rect(50, 0, 1180, 700));
    CountingListener listener;
    screen.graphics().DEBUG_ForceResolution(engine::Size(800, 600));
    screen.RunFrames(1);
    EXPECT_EQ(listener.told, 1);
    EXPECT_EQ(screen.graphics().fullResolution, engine::Size(800, 600));
    EXPECT_EQ(screen.graphics().resolution, engine::Size(800, 600));
    EXPECT_EQ(screen.graphics().origin, engine::Vec2());
}

TEST(kzGraphicsTest, IdentityBoxIsMeasuredAtTheOriginAndScaleOneAndRestores) {
    kztest::kzUITestScreen screen(640, 480, engine::Rect(0, 0, 640, 480));
    engine::Node* node = kztest::AddBox(screen.scene(), 100, 50);
    kztest::AddBox(node, 20, 200)->setPosition(90, -10);
    node->setPosition(300, 200);
    node->setScale(2.0f, 3.0f);
    // The child spans x 90 to 110 and y -10 to 190, the node 0 to 100 and 0 to 50. Their union
    // starts at (0, -10) and measures 110 by 200.
    EXPECT_EQ(kzGraphics::ComputeIdentityBoundingBox(node, true), engine::Rect(0, -10, 110, 200));
    EXPECT_EQ(kzGraphics::ComputeIdentityBoundingBox(node, false), engine::Rect(0, 0, 100, 50));
    // The node's own position and scale must be as before, since measuring must not move anything
    // on screen.
    EXPECT_EQ(node->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 3.0f);
}

TEST(kzGraphicsTest, ASecondInstanceTakesOverAndSaysSo) {
    kzGraphics first;
    testsupport::LogCapture log;
    kzGraphics second;
    EXPECT_EQ(kzGraphics::Get(), &second);
    EXPECT_TRUE(log.contains("Error: already existing singleton"));
}

TEST(kzGraphicsConfigTest, WindowStatsKeepWhatIsNotGiven) {
    struct Case {
        int screen, width, height, x, y;
        int expectScreen, expectWidth, expectHeight, expectX, expectY;
    };
    // Width and height count as one pair, x and y as another. A 0 in the size or a -1 in the
    // position keeps the whole pair: with width 0, the given height 700 is dropped too. The screen
    // number is taken in each case, 0 included.
    const Case cases[] = {
        {0, 0, 700, -1, 5, 0, 800, 600, 10, 20},
        {2, 1024, 768, 30, 40, 2, 1024, 768, 30, 40},
        {1, 500, 0, 0, -1, 1, 800, 600, 10, 20},
    };
    for (const Case& c : cases) {
        kzGraphicsConfig config;
        config.WindowStatsChanged(3, 800, 600, 10, 20);
        config.WindowStatsChanged(c.screen, c.width, c.height, c.x, c.y);
        EXPECT_EQ(config.screen, c.expectScreen);
        EXPECT_EQ(config.width, c.expectWidth);
        EXPECT_EQ(config.height, c.expectHeight);
        EXPECT_EQ(config.x, c.expectX);
        EXPECT_EQ(config.y, c.expectY);
    }
}

TEST(kzGraphicsConfigTest, ToggleAndClear) {
    kzGraphicsConfig config;
    config.ToggleFullscreen(true);
    // The first toggle turns it off, so a new config starts in full screen.
    EXPECT_FALSE(config.fullScreen);
    config.ToggleFullscreen(true);
    EXPECT_TRUE(config.fullScreen);
    config.WindowStatsChanged(1, 2, 3, 4, 5);
    config.Clear();
    // Cleared values are the ones WindowStatsChanged treats as not given: 0 for a size and -1 for
    // a position.
    EXPECT_EQ(config.screen, -1);
    EXPECT_EQ(config.width, 0);
    EXPECT_EQ(config.x, -1);
}

}  // namespace

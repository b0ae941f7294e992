/*
 * Feeds frame and design sizes to a view and compares the scale, viewport and visible area it
 * derives under five resolution policies. Further tests resize the frame afterwards, override the
 * safe area and set device figures. Views are held in a RefPtr, so they are released when the test
 * or loop pass ends.
 */
#include "engine/view/GLView.h"

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"

namespace {

using engine::GLView;
using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

TEST(GLView, PoliciesMapTheDesignOntoTheFrame) {
    // NO_BORDER worked through: the larger of 1000/500 and 500/500 gives scale 2, so the viewport
    // is 1000 high and starts at (500 - 1000) / 2 = -250. The visible part is 500 / 2 = 250 design
    // units high and begins at (500 - 250) / 2 = 125. FIXED_HEIGHT and FIXED_WIDTH alter the
    // design size instead, to 1000 wide and 250 high.
    struct Case {
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Size design;
        Rect viewPort;
        Size visible;
        Vec2 visibleOrigin;
    } cases[] = {
        // Frame 1000x500, design 500x500.
        {ResolutionPolicy::EXACT_FIT, 2, 1, {500, 500}, {0, 0, 1000, 500}, {500, 500}, {0, 0}},
        {ResolutionPolicy::NO_BORDER, 2, 2, {500, 500}, {0, -250, 1000, 1000}, {500, 250}, {0, 125}},
        {ResolutionPolicy::SHOW_ALL, 1, 1, {500, 500}, {250, 0, 500, 500}, {500, 500}, {0, 0}},
        {ResolutionPolicy::FIXED_HEIGHT, 1, 1, {1000, 500}, {0, 0, 1000, 500}, {1000, 500}, {0, 0}},
        {ResolutionPolicy::FIXED_WIDTH, 2, 2, {500, 250}, {0, 0, 1000, 500}, {500, 250}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        engine::RefPtr<GLView> view(GLView::create("kzGame"));
        view->setFrameSize(1000, 500);
        view->setDesignResolutionSize(500, 500, c.policy);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        EXPECT_EQ(view->getDesignResolutionSize(), c.design);
        EXPECT_EQ(view->getViewPortRect(), c.viewPort);
        EXPECT_EQ(view->getVisibleSize(), c.visible);
        EXPECT_EQ(view->getVisibleOrigin(), c.visibleOrigin);
    }
}

TEST(GLView, FrameChangesKeepTheDesignAndPolicy) {
    engine::RefPtr<GLView> view(GLView::createWithFrameSize("kzGame", Size(640, 480)));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 480));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::NO_BORDER);
    view->setFrameSize(1280, 960);
    EXPECT_FLOAT_EQ(view->getScaleX(), 2);
    // Frame and design are both 4:3, so the viewport has no offset and the conversion is a plain
    // division by 2.
    EXPECT_EQ(view->convertToDesign(Vec2(640, 100)), Vec2(320, 50));
}

TEST(GLView, SafeAreaIsTheVisibleRectUntilSet) {
    engine::RefPtr<GLView> view(GLView::createWithFrameSize("kzGame", Size(800, 600)));
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 0, 800, 600));
    view->setSafeAreaRect(Rect(40, 0, 720, 580));
    EXPECT_EQ(view->getSafeAreaRect(), Rect(40, 0, 720, 580));
    view->clearSafeAreaRect();
    EXPECT_EQ(view->getSafeAreaRect(), Rect(0, 0, 800, 600));
}

TEST(GLView, DeviceFiguresAreSettable) {
    engine::RefPtr<GLView> view(GLView::create("kzGame"));
    EXPECT_EQ(view->getMaxTextureSize(), 4096);
    // One below the default and no power of two, so a setter that rounded would be noticed.
    view->setMaxTextureSize(4095);
    view->setDPI(320);
    EXPECT_EQ(view->getMaxTextureSize(), 4095);
    EXPECT_EQ(view->getDPI(), 320);
}

}  // namespace

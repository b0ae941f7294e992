// The UI laid out and drawn by the GL renderer on SDL's offscreen driver, in landscape and in
// portrait with an off-centre safe area; pixels are checked where the layouts put things.
// With KZ_TEST_SCREENSHOTS naming a folder, each frame is also saved there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scheduler/Director.h"
#include "kzlib/ui/kzUILayoutableLabel.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableSprite.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/OffscreenGL.h"

namespace {

using Color = engine::Color3B;

const Color BLACK(0, 0, 0);
const Color SAFE_GREY(40, 40, 40);
const Color RED(255, 0, 0);
const Color BLUE(0, 0, 255);
const Color GREEN(0, 200, 0);
const Color YELLOW(255, 220, 0);
const Color WHITE(255, 255, 255);

kzUILayout* Layout(engine::Vec2 pos, engine::Vec2 piv, engine::Size ideal, int flags = 0) {
    return kzUILayout::create("onscreen", pos, piv, ideal, engine::Size(-1, -1), flags);
}

struct Screen {
    const char* name;
    int width;
    int height;
    engine::Rect safe;
};

class kzUIRenderTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        const Screen& s = GetParam();
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        m_gl = testsupport::OffscreenGL::open("ui render test", s.width, s.height);
        if (!m_gl) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        ASSERT_NE(m_gl->renderer(), nullptr);
        m_screen = std::make_unique<kztest::kzUITestScreen>(static_cast<float>(s.width), static_cast<float>(s.height),
                                                            s.safe);
        engine::Director::getInstance()->setRenderer(m_gl->renderer());
        testsupport::addColourFrame("safe.png", SAFE_GREY, 16, 16);
        testsupport::addColourFrame("corner.png", RED, 50, 50);
        testsupport::addColourFrame("badge.png", BLUE, 40, 20);
        testsupport::addColourFrame("button.png", GREEN, 120, 60);
        testsupport::addColourFrame("button_down.png", YELLOW, 120, 60);
    }

    void TearDown() override {
        if (m_screen) {
            engine::Director::getInstance()->setRenderer(nullptr);
        }
        m_screen.reset();
        m_gl.reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    template <class T>
    T* Add(T* node, kzUILayout* layout, int z = 0) {
        node->AddLayout(layout, ORIENTATION_BOTH);
        m_screen->scene()->addChild(node, z);
        return node;
    }

    engine::Image Draw() {
        m_screen->RunFrames(1);
        return m_gl->readFrame(std::string("ui_") + GetParam().name);
    }

    // The pixel at scene point p (origin bottom-left), within a small tolerance.
    static ::testing::AssertionResult PixelIs(const engine::Image& image, engine::Vec2 p, const Color& expected) {
        return testsupport::pixelIs(image, static_cast<int>(p.x), static_cast<int>(p.y), expected, 4);
    }

    std::unique_ptr<testsupport::OffscreenGL> m_gl;
    std::unique_ptr<kztest::kzUITestScreen> m_screen;
};

TEST_P(kzUIRenderTest, ItemsLandWhereTheirLayoutsSayInsideTheSafeArea) {
    const engine::Rect safe = GetParam().safe;
    const auto at = [&safe](float fx, float fy) {
        return engine::Vec2(safe.origin.x + fx * safe.size.width, safe.origin.y + fy * safe.size.height);
    };

    // The safe area itself, filled.
    Add(kzUILayoutableSprite::createWithSpriteFrameName("safe.png"),
        Layout(engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f), engine::Size(1, 1)), -1);
    // A square in the top-left corner, a tenth of the safe width wide.
    auto* corner = Add(kzUILayoutableSprite::createWithSpriteFrameName("corner.png"),
                       Layout(engine::Vec2(0, 1), engine::Vec2(0, 1), engine::Size(0.1f, -1)));
    // A badge 10 pixels in from the bottom-right corner, 15% of the safe height high.
    auto* badge = Add(kzUILayoutableSprite::createWithSpriteFrameName("badge.png"),
                      Layout(engine::Vec2(10, 10), engine::Vec2(1, 0), engine::Size(-1, 0.15f), 0x040 | 0x100));
    // A label whose first two letters are red, a third of the safe width wide, at the centre.
    auto* label = Add(kzUILayoutableLabel::createWithBMFont("font.fnt", "<color=#FF0000>AA</color>BB",
                                                            engine::TextHAlignment::Left, 0),
                      Layout(engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f), engine::Size(0.3f, -1)));
    // Two buttons in the right half: the first pressed.
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create("buttons");
    m_screen->scene()->addChild(menu);
    kzUILayoutableMenuItemSprite* pressed = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("button", {});
    kzUILayoutableMenuItemSprite* released = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("button", {});
    pressed->AddLayout(Layout(engine::Vec2(0.75f, 0.25f), engine::Vec2(0.5f, 0.5f), engine::Size(0.15f, -1)),
                       ORIENTATION_BOTH);
    released->AddLayout(Layout(engine::Vec2(0.75f, 0.75f), engine::Vec2(0.5f, 0.5f), engine::Size(0.15f, -1)),
                        ORIENTATION_BOTH);
    menu->addChild(pressed);
    menu->addChild(released);
    m_screen->RunFrames(1);
    const engine::Vec2 pressPoint = pressed->convertToWorldSpace(
        engine::Vec2(pressed->getContentSize().width / 2, pressed->getContentSize().height / 2));
    m_screen->headless().touchBegin(0, pressPoint.x, pressPoint.y);

    const engine::Image image = Draw();

    // The safe area is filled and nothing lies outside it.
    EXPECT_TRUE(PixelIs(image, at(0.02f, 0.5f), SAFE_GREY));
    EXPECT_TRUE(PixelIs(image, safe.origin + engine::Vec2(-3, 3), BLACK));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMaxX() + 2, safe.getMidY()), BLACK));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMidX(), safe.getMaxY() + 2), BLACK));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMidX(), safe.getMinY() - 2), BLACK));

    // The corner square: inside at both ends of its diagonal, safe grey just beyond it.
    const float side = 0.1f * safe.size.width;
    EXPECT_NEAR(corner->getBoundingBox().size.height, side, 0.01f);
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMinX() + 2, safe.getMaxY() - 2), RED));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMinX() + side - 2, safe.getMaxY() - side + 2), RED));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMinX() + side + 2, safe.getMaxY() - 2), SAFE_GREY));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMinX() + 2, safe.getMaxY() - side - 2), SAFE_GREY));

    // The badge: its bottom-right corner 10 pixels in from the safe area's (the last column is
    // SW - 1, so the gap on the right is 11 columns), twice as wide as high.
    const float badgeHeight = 0.15f * safe.size.height;
    EXPECT_NEAR(badge->getBoundingBox().size.width, 2 * badgeHeight, 0.01f);
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMaxX() - 13, safe.getMinY() + 12), BLUE));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMaxX() - 9, safe.getMinY() + 12), SAFE_GREY));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMaxX() - 13, safe.getMinY() + 8), SAFE_GREY));
    EXPECT_TRUE(PixelIs(image, engine::Vec2(safe.getMaxX() - 11 - 2 * badgeHeight + 3, safe.getMinY() + 10 + badgeHeight - 3),
                        BLUE));

    // The label: centred, its tagged letters red and the others white.
    EXPECT_NEAR(label->getBoundingBox().getMidX(), at(0.5f, 0.5f).x, 0.01f);
    EXPECT_NEAR(label->getBoundingBox().size.width, 0.3f * safe.size.width, 0.01f);
    for (size_t letter = 0; letter < 4; ++letter) {
        const engine::Rect r = label->getLetterRect(letter);
        const engine::Vec2 centre = label->convertToWorldSpace(engine::Vec2(r.getMidX(), r.getMidY()));
        EXPECT_TRUE(PixelIs(image, centre, letter < 2 ? RED : WHITE)) << "letter " << letter;
    }

    // The pressed button shows its pressed image, the other its normal one.
    EXPECT_TRUE(pressed->shownSelected);
    EXPECT_TRUE(PixelIs(image, at(0.75f, 0.25f), YELLOW));
    EXPECT_TRUE(PixelIs(image, at(0.75f, 0.75f), GREEN));
    const float buttonHalfWidth = 0.15f * safe.size.width / 2;
    EXPECT_TRUE(PixelIs(image, at(0.75f, 0.75f) + engine::Vec2(buttonHalfWidth - 2, 0), GREEN));
    EXPECT_TRUE(PixelIs(image, at(0.75f, 0.75f) + engine::Vec2(buttonHalfWidth + 2, 0), SAFE_GREY));
}

INSTANTIATE_TEST_SUITE_P(Orientations, kzUIRenderTest,
                         ::testing::Values(Screen{"landscape", 1280, 720, engine::Rect(100, 30, 1100, 650)},
                                           Screen{"portrait", 720, 1280, engine::Rect(20, 90, 680, 1120)}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace

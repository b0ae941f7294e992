// A popup drawn by the GL renderer over a laid-out scene: a long text that scrolls, a rotation
// while it is open, the back key closing it. Screenshots go to popup_render/<test> in the
// build's test output; pixels are checked where the layout puts the box, the text and the
// button.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/window/Window.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableSprite.h"
#include "tests/kzlib/ui/kzPopupTestScreen.h"

namespace {

using kztest::WorldBox;

constexpr float LONG_SIDE = 800;
constexpr float SHORT_SIDE = 480;
const engine::Color3B SCENE_COLOR(230, 90, 40);
const engine::Color3B PANEL_COLOR(240, 240, 240);
const engine::Color3B TEXT_COLOR(186, 178, 151);

std::string LongText() {
    std::string text;
    for (int i = 1; i <= 14; ++i) {
        text += "Line " + std::to_string(i) + ": light every lamp.\n";
    }
    return text + "The end.";
}

engine::Color3B Pixel(const engine::Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width() - 1);
    const int py = image.height() - 1 - std::clamp(static_cast<int>(y), 0, image.height() - 1);
    const std::size_t i = (static_cast<std::size_t>(py) * image.width() + px) * 4;
    return engine::Color3B(image.pixels()[i], image.pixels()[i + 1], image.pixels()[i + 2]);
}

int Distance(const engine::Color3B& a, const engine::Color3B& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

engine::Color3B Tinted(const engine::Color3B& c) {
    // Black at 180 of 255 over the colour.
    const auto channel = [](int v) { return static_cast<std::uint8_t>(v * (255 - 180) / 255); };
    return engine::Color3B(channel(c.r), channel(c.g), channel(c.b));
}

// Pixels of the text colour inside r (clipped to the image).
int TextPixels(const engine::Image& image, const engine::Rect& r) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(r.getMinY())); y < std::min(image.height(), static_cast<int>(r.getMaxY()));
         ++y) {
        for (int x = std::max(0, static_cast<int>(r.getMinX())); x < std::min(image.width(), static_cast<int>(r.getMaxX()));
             ++x) {
            count += Distance(Pixel(image, static_cast<float>(x), static_cast<float>(y)), TEXT_COLOR) < 40;
        }
    }
    return count;
}

class kzUIPopupRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Window::Options options;
        options.title = "popup render test";
        // Square, so both orientations fit in its drawable.
        options.width = static_cast<int>(LONG_SIDE);
        options.height = static_cast<int>(LONG_SIDE);
        options.headless = true;
        window = engine::Window::open(options);
        if (!window) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        screen = std::make_unique<kztest::kzPopupTestScreen>(LONG_SIDE, SHORT_SIDE);
        renderer = engine::GLRenderer::create(engine::Size(LONG_SIDE, SHORT_SIDE));
        ASSERT_NE(renderer, nullptr);
        screen->headless.director().setRenderer(renderer.get());
        output = std::filesystem::path(KZ_TEST_OUTPUT) / "popup_render" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(output);
        BuildScene();
    }

    void TearDown() override {
        if (screen) {
            screen->headless.director().setRenderer(nullptr);
        }
        screen.reset();
        renderer.reset();
        window.reset();
    }

    // A blue screen with a yellow panel on the left in landscape, at the top in portrait.
    void BuildScene() {
        engine::Texture2D* blank = screen->graphics.blankTexture;
        ASSERT_NE(blank, nullptr);
        auto* background = kzUILayoutableSprite::createWithTexture(blank);
        background->setColor(SCENE_COLOR);
        background->AddLayouts(kzUILayout::create("bg", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}),
                               kzUILayout::create("bg", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}));
        screen->headless.scene()->addChild(background);
        panel = kzUILayoutableSprite::createWithTexture(blank);
        panel->setColor(PANEL_COLOR);
        panel->AddLayouts(kzUILayout::create("panel", {0.02f, 0.5f}, {0, 0.5f}, {0.2f, 0.8f}),
                          kzUILayout::create("panel", {0.5f, 0.98f}, {0.5f, 1}, {0.8f, 0.2f}));
        screen->headless.scene()->addChild(panel);
    }

    engine::Image Shot(const std::string& name) {
        screen->Frames();
        std::optional<engine::Image> image = renderer->readFramebuffer();
        EXPECT_TRUE(image.has_value());
        if (!image) {
            return *engine::Image::fromRgba(1, 1, {0, 0, 0, 255});
        }
        const std::string path = (output / (name + ".png")).string();
        EXPECT_TRUE(image->saveToFile(path)) << path;
        return *image;
    }

    void Rotate(float width, float height) {
        screen->SetScreen(width, height);
        renderer->setFramebufferSize(engine::Size(width, height));
        screen->Frames();
    }

    // Where the layout put the box, the text window, the button: checked on the drawn frame.
    // A scrolling popup starts with the top of its content under the top band, so its button
    // shows only once scrolled to the end.
    void ExpectPopupDrawn(const engine::Image& image, const engine::Image& before, kzUIPopup* popup,
                          bool buttonShown) {
        const engine::Rect box = popup->GetBoundingBox();
        const engine::Rect button = WorldBox(popup->GetButtonSprite(0));
        const engine::Rect text = WorldBox(popup->GetTextLabel());
        SCOPED_TRACE("box " + std::to_string(box.origin.x) + "," + std::to_string(box.origin.y) + " " +
                     std::to_string(box.size.width) + "x" + std::to_string(box.size.height));
        const float width = static_cast<float>(image.width());
        const float height = static_cast<float>(image.height());
        // The box spans 0.96 of the safe width, centred.
        EXPECT_NEAR(box.size.width, 0.96f * width, 2);
        EXPECT_NEAR(box.getMidX(), width / 2, 1);
        EXPECT_GE(box.getMinY(), -0.5f);
        EXPECT_LE(box.getMaxY(), height + 0.5f);
        // Outside the box the scene shows through the tint.
        const float outsideX = (box.getMinX()) / 2;
        for (float y : {height * 0.25f, height * 0.5f, height * 0.75f}) {
            EXPECT_LE(Distance(Pixel(image, outsideX, y), Tinted(Pixel(before, outsideX, y))), 4) << "y " << y;
        }
        // Inside, the box covers the scene: left of the text column, where neither text nor
        // button is.
        const float insideX = box.getMinX() + 0.03f * box.size.width;
        const engine::Color3B inside = Pixel(image, insideX, box.getMidY());
        EXPECT_GT(Distance(inside, Tinted(Pixel(before, insideX, box.getMidY()))), 20);
        // The button is centred below the text, drawn in its own colour once scrolled into view.
        EXPECT_NEAR(button.getMidX(), width / 2, 1);
        EXPECT_LT(button.getMaxY(), text.getMinY());
        if (buttonShown) {
            EXPECT_GT(button.getMinY(), box.getMinY());
            EXPECT_LT(button.getMaxY(), box.getMidY());
            EXPECT_GT(Distance(Pixel(image, button.getMinX() + 0.1f * button.size.width, button.getMidY()), inside), 20);
        } else {
            EXPECT_LT(button.getMinY(), box.getMinY() + 0.1f * box.size.height);
        }
        // Text is drawn inside the box where the label is, and not left of it.
        const engine::Rect textInBox(text.getMinX(), std::max(text.getMinY(), box.getMinY()), text.size.width,
                                     std::min(text.getMaxY(), box.getMaxY()) - std::max(text.getMinY(), box.getMinY()));
        EXPECT_GT(TextPixels(image, textInBox), 200);
        EXPECT_EQ(TextPixels(image, engine::Rect(box.getMinX() + 2, box.getMinY() + 2, text.getMinX() - box.getMinX() - 6,
                                                 box.size.height - 4)),
                  0);
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<kztest::kzPopupTestScreen> screen;
    std::unique_ptr<engine::GLRenderer> renderer;
    std::filesystem::path output;
    kzUILayoutableSprite* panel = nullptr;
};

TEST_F(kzUIPopupRender, AScrollingPopupFollowsARotationAndClosesOnBack) {
    // The scene alone in both orientations, to compare the tinted parts with.
    Rotate(SHORT_SIDE, LONG_SIDE);
    const engine::Image portraitScene = Shot("0_portrait_scene");
    EXPECT_LE(Distance(Pixel(portraitScene, SHORT_SIDE * 0.5f, LONG_SIDE * 0.9f), PANEL_COLOR), 3);
    EXPECT_LE(Distance(Pixel(portraitScene, SHORT_SIDE * 0.5f, LONG_SIDE * 0.4f), SCENE_COLOR), 3);
    Rotate(LONG_SIDE, SHORT_SIDE);
    const engine::Image landscapeScene = Shot("0_landscape_scene");
    EXPECT_LE(Distance(Pixel(landscapeScene, LONG_SIDE * 0.1f, SHORT_SIDE * 0.5f), PANEL_COLOR), 3);
    EXPECT_LE(Distance(Pixel(landscapeScene, LONG_SIDE * 0.6f, SHORT_SIDE * 0.5f), SCENE_COLOR), 3);

    kzUIPopup* popup = kzUIPopup::Create("story");
    popup->params.text = LongText();
    popup->params.textAlignment = 0;
    popup->params.buttons = {kzUIPopupButtonDef("OK", "ok", RED, BUTTON)};
    popup->params.scrollable = true;
    popup->params.showTopAndBottomAboveInner = true;
    popup->params.backCloses = true;
    popup->Open();
    screen->Settle();
    ASSERT_NE(popup->GetSwipe(), nullptr);
    ASSERT_EQ(popup->GetSwipe()->state, off) << "the text should be taller than the window";
    const engine::Image landscapeOpen = Shot("1_landscape_open");
    ExpectPopupDrawn(landscapeOpen, landscapeScene, popup, false);

    // Scroll to the end by a drag upwards inside the box.
    const float textTop = WorldBox(popup->GetTextLabel()).getMaxY();
    const engine::Rect box = popup->GetBoundingBox();
    const engine::Vec2 start(box.getMidX(), box.getMidY());
    screen->headless.touchBegin(1, start.x, start.y);
    screen->Frames();
    for (int i = 1; i <= 10; ++i) {
        screen->headless.touchMove(1, start.x, start.y + 15 * i);
        screen->Frames();
    }
    EXPECT_TRUE(popup->IsSwipeActive());
    screen->headless.touchEnd(1, start.x, start.y + 150);
    screen->Frames(60);
    const kzSwipe* swipe = popup->GetSwipe();
    const float scrolled = WorldBox(popup->GetTextLabel()).getMaxY() - textTop;
    EXPECT_GT(scrolled, 10);
    EXPECT_NEAR(scrolled, swipe->max.y - swipe->min.y, 0.5f);
    const engine::Image landscapeScrolled = Shot("2_landscape_scrolled");
    ExpectPopupDrawn(landscapeScrolled, landscapeScene, popup, true);

    // Turn to portrait while open: laid out anew, scrolled back to the top.
    Rotate(SHORT_SIDE, LONG_SIDE);
    screen->Settle();
    ASSERT_TRUE(kzUIPopup::IsAnyPopupOpened());
    const engine::Image portraitOpen = Shot("3_portrait_open");
    ExpectPopupDrawn(portraitOpen, portraitScene, popup, false);
    const engine::Rect portraitBox = popup->GetBoundingBox();
    EXPECT_GT(portraitBox.size.height, portraitBox.size.width);

    // The back key closes it; the scene is back untinted.
    screen->headless.pressKey(engine::KeyCode::Back);
    screen->Frames();
    EXPECT_FALSE(kzUIPopup::IsAnyPopupOpened());
    screen->Settle();
    const engine::Image portraitClosed = Shot("4_portrait_closed");
    for (const engine::Vec2& p : {engine::Vec2(portraitBox.getMidX(), portraitBox.getMidY()),
                                  engine::Vec2(SHORT_SIDE * 0.5f, LONG_SIDE * 0.9f), engine::Vec2(5, 5)}) {
        EXPECT_LE(Distance(Pixel(portraitClosed, p.x, p.y), Pixel(portraitScene, p.x, p.y)), 3) << p.x << "," << p.y;
    }
}

}  // namespace

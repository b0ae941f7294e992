/*
 * Checks what each layoutable kind adds to the common layout code: where a button's images come
 * from, which kinds apply their layout on entering the scene, and how a menu handles presses and
 * its listeners. The fixture fills the global frame and animation caches before each test and
 * empties them afterwards. Sizes identify the source of an image: registered frames are 20 x 10,
 * animation frames 30 x 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzUILayoutableLabel.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"
#include "kzlib/ui/kzUILayoutableSprite.h"
#include "kzlib/ui/kzScenix.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

// The size of -1 x -1 asks for no scaling, so this layout only moves a node's bottom-left corner
// to that of the safe area.
kzUILayout* BottomLeft() {
    return kzUILayout::create("a", engine::Vec2(0, 0), engine::Vec2(0, 0), engine::Size(-1, -1));
}

// Frames "play.png", "stem.png", "stem_down.png", "both.png" and "both_down.png", and an
// animation "both" of two frames.
class kzUILayoutableKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The label test loads font.fnt from this folder.
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        engine::Texture2D* texture = engine::Texture2D::createEmpty(64, 64);
        for (const char* name : {"play.png", "stem.png", "stem_down.png", "both.png", "both_down.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 20, 10)), name);
        }
        // The vector holds plain pointers and does not keep the frames alive; they are for use
        // within a test, before TearDown empties the caches.
        animationFrames = {engine::SpriteFrame::create(texture, engine::Rect(0, 0, 30, 30)),
                           engine::SpriteFrame::create(texture, engine::Rect(30, 0, 30, 30))};
        engine::AnimationCache::getInstance().addAnimation(engine::Animation::create(animationFrames, 0.1f), "both");
    }
    void TearDown() override {
        // The caches are shared by the whole process, so names left here would be found by later
        // tests.
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AnimationCache::getInstance().removeAllAnimations();
    }

    // The safe area starts at (20, 10), the corner that the layout tests expect. As a member, the
    // screen exists before SetUp and is still there during TearDown.
    kztest::kzUITestScreen screen{400, 300, engine::Rect(20, 10, 360, 280)};
    std::vector<engine::SpriteFrame*> animationFrames;
};

// "play.png" is a frame by its full name and has no selected image. "stem" finds stem.png and
// stem_down.png. "both" could be either an animation or a stem; its 30 x 30 size and missing
// selected image show that the animation wins.
TEST_F(kzUILayoutableKindsTest, ButtonImagesComeFromAFrameAnAnimationOrAStem) {
    struct Case {
        const char* name;
        bool selected;
        engine::Size size;
    };
    const Case cases[] = {
        {"play.png", false, engine::Size(20, 10)},
        {"stem", true, engine::Size(20, 10)},
        {"both", false, engine::Size(30, 30)},
    };
    for (const Case& c : cases) {
        // Set to null for each case, so an image from the case before cannot pass for a new one.
        engine::Sprite* normal = nullptr;
        engine::Sprite* selected = nullptr;
        kzUILayoutableMenuItemSprite::createSpritesFromSpriteFrameOrAnim(c.name, normal, selected);
        ASSERT_NE(normal, nullptr) << c.name;
        EXPECT_EQ(selected != nullptr, c.selected) << c.name;
        EXPECT_EQ(normal->getContentSize(), c.size) << c.name;
    }
    engine::Sprite* normal = nullptr;
    engine::Sprite* selected = nullptr;
    kzUILayoutableMenuItemSprite::createSpritesFromSpriteFrameOrAnim("both", normal, selected);
    EXPECT_EQ(normal->getNumberOfRunningActions(), 1u) << "the animation plays";
}

// A missing image is logged but does not make the creation fail, so callers get a button of size
// zero rather than null.
TEST_F(kzUILayoutableKindsTest, AButtonWithoutItsFrameExistsButShowsNothing) {
    testsupport::LogCapture log;
    kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("missing", {});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(log.contains("Error: no image for the button missing"));
    EXPECT_EQ(item->getContentSize(), engine::Size());
    EXPECT_EQ(item->getSelectedImage(), nullptr);
}

// "play.png" brings no selected image, so the one from "stem" must go and not stay beside the new
// normal image.
TEST_F(kzUILayoutableKindsTest, UpdateSpritesReplacesBothImages) {
    kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("stem", {});
    ASSERT_NE(item->getSelectedImage(), nullptr);
    item->UpdateSprites("play.png");
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(20, 10));
}

TEST_F(kzUILayoutableKindsTest, EveryKindButTheNineSliceAppliesItsLayoutOnEntering) {
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create("menu");
    // The menu goes into the scene first, so the button added to it later enters a running scene
    // at once.
    screen.scene()->addChild(menu);
    std::vector<engine::Node*> appliers = {
        kzUILayoutableNode::create("node"),
        kzUILayoutableSprite::createWithSpriteFrameName("play.png"),
        kzUILayoutableLabel::createWithBMFont("font.fnt", "AB", engine::TextHAlignment::Left, 0),
    };
    appliers.front()->setContentSize(engine::Size(10, 10));
    for (engine::Node* node : appliers) {
        ASSERT_NE(node, nullptr);
        // The list holds engine nodes, so the layout side is reached by a cast across. The layout
        // is added before the node enters the scene, which makes entering the moment at which it
        // is applied.
        dynamic_cast<kzUILayoutable*>(node)->AddLayout(BottomLeft(), ORIENTATION_BOTH);
        screen.scene()->addChild(node);
        EXPECT_EQ(node->getBoundingBox().origin, engine::Vec2(20, 10)) << kzScenix::ComputeNodeClassName(node);
    }
    kzUILayoutableMenuItemSprite* item = kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("stem", {});
    item->AddLayout(BottomLeft(), ORIENTATION_BOTH);
    menu->addChild(item);
    EXPECT_EQ(item->getBoundingBox().origin, engine::Vec2(20, 10));

    kzUILayoutableScale9Sprite* slice = kzUILayoutableScale9Sprite::createWithSpriteFrameName("play.png", engine::Rect());
    ASSERT_NE(slice, nullptr);
    // A position away from the layout's target shows whether the layout was applied: (200, 100)
    // means it was not.
    slice->setPosition(200, 100);
    slice->AddLayout(BottomLeft(), ORIENTATION_BOTH);
    screen.scene()->addChild(slice);
    EXPECT_EQ(slice->getPosition(), engine::Vec2(200, 100)) << "not applied on entering";
    slice->ReLayout(false);
    EXPECT_EQ(slice->getBoundingBox().origin, engine::Vec2(20, 10)) << "applied on request";
}

TEST_F(kzUILayoutableKindsTest, ANineSliceKeepsItsStretchedSizeAcrossFrames) {
    kzUILayoutableScale9Sprite* slice = kzUILayoutableScale9Sprite::createWithSpriteFrameName("play.png", engine::Rect());
    slice->setContentSize(engine::Size(200, 80));
    // The new frame is 30 x 30, but the size set by the caller stays.
    slice->setSpriteFrame(animationFrames[0]);
    EXPECT_EQ(slice->getContentSize(), engine::Size(200, 80));
    // Unlike a button, a nine-slice without its frame is not created at all.
    EXPECT_EQ(kzUILayoutableScale9Sprite::createWithSpriteFrameName("missing.png", engine::Rect()), nullptr);
}

TEST_F(kzUILayoutableKindsTest, AMenuIsTaggedCentredEmptyAndOnLayerZero) {
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create("buttons");
    EXPECT_EQ(menu->getName(), "buttons");
    EXPECT_EQ(menu->getTag(), kzUILayoutableMenu::MENU_TAG);
    EXPECT_EQ(menu->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu->getContentSize(), engine::Size());
    EXPECT_EQ(menu->layer, 0);
    menu->SetEnable(false);
    EXPECT_FALSE(menu->isEnabled());
}

// The press is held while SetEnable is called. Setting the state the menu already has must leave
// the press alone, so the first release taps; a real change to disabled drops it, so the count
// stays 1.
TEST_F(kzUILayoutableKindsTest, DisablingAMenuDropsAPressButRepeatingTheStateDoesNot) {
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create();
    screen.scene()->addChild(menu);
    int taps = 0;
    kzUILayoutableMenuItemSprite* item =
        kzUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim("stem", [&taps](engine::Ref*) { ++taps; });
    item->setPosition(100, 100);
    menu->addChild(item);
    screen.headless().touchBegin(0, 100, 100);
    menu->SetEnable(true);
    screen.headless().touchEnd(0, 100, 100);
    EXPECT_EQ(taps, 1);
    screen.headless().touchBegin(0, 100, 100);
    menu->SetEnable(false);
    screen.headless().touchEnd(0, 100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(kzUILayoutableKindsTest, DestroyingAMenuUnregistersItEverywhere) {
    // This list is static and can already hold other listeners, so the test compares with the
    // count before and not with zero.
    const size_t resolutionListeners = kzUI::_reso_chang_listeners.size();
    {
        engine::RefPtr<kzUILayoutableMenu> menu(kzUILayoutableMenu::create());
        EXPECT_EQ(screen.selector().listeners.size(), 1u);
        EXPECT_EQ(kzUI::_reso_chang_listeners.size(), resolutionListeners + 1);
    }
    // The checks wait for one frame after the reference has gone, which allows for a node that is
    // destroyed only at the end of a frame.
    screen.RunFrames(1);
    EXPECT_TRUE(screen.selector().listeners.empty());
    EXPECT_EQ(kzUI::_reso_chang_listeners.size(), resolutionListeners);
}

}  // namespace

/*
 * Sends simulated touches to a menu and compares the order in which its item and a background node
 * react. The item, its callback and the background listener append to one shared event list, so a
 * single comparison shows who got the touch and when. Tests that reuse the list clear it between
 * steps. The last two tests drive sprite and label items directly, without touches.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItemImage.h"
#include "engine/widgets/MenuItemLabel.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Size;
using engine::Vec2;

// Records what the menu tells it.
class RecordingItem : public MenuItem {
public:
    static RecordingItem* create(std::vector<std::string>& events) {
        auto* item = new RecordingItem(events);
        // The callback and the item both hold a reference to the caller's list, so the list must
        // outlive the item.
        item->initWithCallback([&events](engine::Ref*) { events.push_back("callback"); });
        // With the item placed at (100, 100) this covers 80 to 120 on both axes, which the touch
        // points in the tests rely on.
        item->setContentSize(Size(40, 40));
        item->autorelease();
        return item;
    }
    void selected() override {
        MenuItem::selected();
        m_events.push_back("selected");
    }
    void unselected() override {
        MenuItem::unselected();
        m_events.push_back("unselected");
    }
    void activate() override {
        // Recorded before the base call, because that call runs the callback; the other way round
        // \"callback\" would come before \"activate\".
        m_events.push_back("activate");
        MenuItem::activate();
    }

private:
    explicit RecordingItem(std::vector<std::string>& events) : m_events(events) {}
    std::vector<std::string>& m_events;
};

class MenuTest : public enginetest::WidgetTest {
protected:
    MenuTest() {
        // A node under the menu that takes every touch it is offered.
        engine::Node* background = engine::Node::create();
        scene()->addChild(background);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            m_events.push_back("background");
            // Claims the touch, so a \"background\" entry means the menu let it through.
            return true;
        };
        // Scene graph priority offers touches to the node drawn on top first. The menu is added to
        // the scene after the background and therefore gets the first chance.
        m_headless.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background);

        m_item = RecordingItem::create(m_events);
        m_item->setPosition(100, 100);
        m_menu = Menu::createWithItems({m_item});
        scene()->addChild(m_menu);
    }

    std::vector<std::string> m_events;
    RecordingItem* m_item = nullptr;
    Menu* m_menu = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(MenuTest, AnItemIsPressedLeftAndReleasedInOrder) {
    m_headless.touchBegin(0, 90, 110);
    EXPECT_TRUE(m_item->isSelected());
    EXPECT_EQ(m_menu->getSelectedItem(), m_item);
    // Touch locations are relative to the item's lower-left corner at (80, 80): 90 - 80 = 10 and
    // 110 - 80 = 30.
    EXPECT_EQ(m_item->getTouchLocation(), Vec2(10, 30));
    m_headless.touchMove(0, 300, 300);
    EXPECT_FALSE(m_item->isSelected());
    // Coming back onto the item during the same touch selects it again, which gives the second
    // \"selected\" below.
    m_headless.touchMove(0, 110, 95);
    m_headless.touchEnd(0, 110, 95);
    EXPECT_EQ(m_events, (Events{"selected", "unselected", "selected", "unselected", "activate", "callback"}));
    EXPECT_EQ(m_item->getTouchLocation(), Vec2(30, 15));
}

TEST_F(MenuTest, ReleasingOutsideTheItemDoesNotActivateIt) {
    m_headless.touchBegin(0, 100, 100);
    // No move precedes this release, so the menu has to judge the end position itself instead of
    // relying on the last selection.
    m_headless.touchEnd(0, 200, 200);
    EXPECT_EQ(m_events, (Events{"selected", "unselected"}));
}

TEST_F(MenuTest, TouchesOnItemsAreSwallowedAndOthersPassThrough) {
    m_headless.tap(100, 100);
    m_headless.tap(300, 300);
    EXPECT_EQ(m_events, (Events{"selected", "unselected", "activate", "callback", "background"}));
}

TEST_F(MenuTest, HitAreaFollowsTheFactorAndTheItemTransform) {
    struct Case {
        const char* what;
        float hitFactor;
        float rotation;
        float scaleX;
        Vec2 touch;
        bool hits;
    };
    // The half size of 20 times a factor of 1.5 reaches x = 130, so 128 hits and 131 misses.
    // Scaled by 3 along x it reaches 160; a quarter turn moves that reach to y and leaves x ending
    // at 120, so 125 misses.
    const Case cases[] = {
        {"edge", 1, 0, 1, {120, 120}, true},
        {"beyond the edge", 1, 0, 1, {128, 100}, false},
        {"within a 1.5 factor", 1.5f, 0, 1, {128, 100}, true},
        {"beyond a 1.5 factor", 1.5f, 0, 1, {131, 100}, false},
        {"stretched along x", 1, 0, 3, {155, 100}, true},
        {"stretched along x, rotated a quarter", 1, -90, 3, {100, 155}, true},
        {"rotated stretch is narrow in x", 1, -90, 3, {125, 100}, false},
    };
    for (const auto& c : cases) {
        // Every row sets all three values, so nothing carries over from the row before.
        m_item->setHitSizeFactor(c.hitFactor);
        m_item->setRotation(c.rotation);
        m_item->setScaleX(c.scaleX);
        m_events.clear();
        m_headless.tap(c.touch.x, c.touch.y);
        // A miss is not an empty list: the background then records the touch, so the first entry
        // has to be looked at.
        EXPECT_EQ(!m_events.empty() && m_events.front() == "selected", c.hits) << c.what;
    }
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsIgnoreTouches) {
    struct Case {
        const char* what;
        std::function<void(bool)> disable;
    };
    const Case cases[] = {
        {"menu disabled", [this](bool off) { m_menu->setEnabled(!off); }},
        {"item disabled", [this](bool off) { m_item->setEnabled(!off); }},
        {"item hidden", [this](bool off) { m_item->setVisible(!off); }},
        {"menu's parent hidden", [this](bool off) { scene()->setVisible(!off); }},
    };
    for (const auto& c : cases) {
        c.disable(true);
        // Cleared after the switch, so that only reactions to the tap are compared.
        m_events.clear();
        m_headless.tap(100, 100);
        EXPECT_EQ(m_events, (Events{"background"})) << c.what;
        // Undone before the next row, which has to show the effect of its own switch alone.
        c.disable(false);
    }
}

TEST_F(MenuTest, DisablingWithReleaseDropsAPressInProgress) {
    m_headless.touchBegin(0, 100, 100);
    // The second argument unselects the pressed item at once, and the later release then finds no
    // press to finish.
    m_menu->setEnabled(false, true);
    m_headless.touchEnd(0, 100, 100);
    EXPECT_EQ(m_events, (Events{"selected", "unselected"}));
    m_menu->setEnabled(true);

    m_events.clear();
    m_headless.touchBegin(0, 100, 100);
    m_menu->setEnabled(false);
    m_headless.touchEnd(0, 100, 100);
    EXPECT_EQ(m_events, (Events{"selected", "unselected", "activate", "callback"}))
        << "a plain disable lets the press finish";
}

TEST_F(MenuTest, OneTouchAtATimeAndLeavingTheSceneReleasesIt) {
    m_headless.touchBegin(0, 100, 100);
    // While touch 0 is held the menu refuses touch 1, even on the item, so it falls to the
    // background. Its release adds no event.
    m_headless.touchBegin(1, 100, 100);
    m_headless.touchEnd(1, 100, 100);
    EXPECT_EQ(m_events, (Events{"selected", "background"}));
    m_menu->removeFromParent();
    EXPECT_EQ(m_events.back(), "unselected");
    EXPECT_FALSE(m_item->isSelected());
}

TEST_F(MenuTest, SpriteItemsShowTheImageOfTheirState) {
    auto* normal = engine::Sprite::createWithSpriteFrameName("a.png");
    auto* selected = engine::Sprite::createWithSpriteFrameName("rot.png");
    auto* disabled = engine::Sprite::createWithSpriteFrameName("dir/b_0000.png");
    int taps = 0;
    auto* item = engine::MenuItemSprite::create(normal, selected, disabled, [&](engine::Ref*) { ++taps; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(16, 16));
    EXPECT_EQ(normal->getPosition(), Vec2());
    // Reads the flags at the time of the call, in the order normal, selected, disabled.
    auto visible = [&] {
        return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    // Calling activate directly does not get round the disabled state: the callback stays unrun.
    item->activate();
    EXPECT_EQ(taps, 0);
    item->setEnabled(true);
    item->setSelectedImage(nullptr);
    item->selected();
    EXPECT_TRUE(normal->isVisible()) << "without a selected image the normal one stays";
    item->activate();
    EXPECT_EQ(taps, 1);

    // A normal image is required, and a named image that cannot be loaded makes creation fail as a
    // whole.
    EXPECT_EQ(engine::MenuItemSprite::create(nullptr, selected), nullptr);
    EXPECT_NE(engine::MenuItemImage::create("sheet.png", "", ""), nullptr);
    EXPECT_EQ(engine::MenuItemImage::create("sheet.png", "missing.png"), nullptr);
}

TEST_F(MenuTest, LabelItemsTakeTheLabelsSizeAndDisabledColour) {
    engine::Label* label = engine::Label::createWithBMFont("font.fnt", "AB");
    label->setColor(engine::Color3B(1, 2, 3));
    auto* item = engine::MenuItemLabel::create(label);
    ASSERT_NE(item, nullptr);
    // Width is A's advance 12 plus B's 10 less 2 for kerning; the height is the font's line
    // height.
    EXPECT_EQ(item->getContentSize(), Size(20, 16));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), engine::Color3B(126, 126, 126));
    // The item has to remember the label's own colour while disabled, since the grey has
    // overwritten it on the label.
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), engine::Color3B(1, 2, 3));
}

}  // namespace

/*
 * Builds the menu's difficulty badges, pack entries, completed-level counter and statistics popup
 * against a two-pack catalogue, then checks their children, positions, scales and texts. The small
 * search helpers pick nodes out of the built trees, by type among direct children or by name
 * through the whole subtree. Expected positions are mostly derived from the measured sizes of the
 * nodes, so they hold for whatever pictures and fonts are loaded. The fixture is rebuilt for each
 * test, but the static hooks of PackNode outlive it and are cleared by the test that sets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/DiffNode.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/PackNode.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUIPopup.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "tests/game/app/GlyphInk.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayScreen;

// "MIXED" climbs from easy to hard; "ONE" keeps one difficulty; level 0 opens a pack and is left
// out of its range.
const char* const PACKS =
    R"({"id":"MIXED","tags":[],"name":"pack_a","game":{"scale":1.0,"color":[200,100,50]},"levels":[)"
    R"({"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"},)"
    R"({"diff":2500,"cells":"*X... .*X.. ..*X. ...*X X...*"}]})"
    "\n"
    R"({"id":"ONE","tags":[],"name":"pack_b","game":{"scale":1.0,"color":[10,20,30]},"levels":[)"
    R"({"diff":1500,"cells":"*X.. .*X. ..*X X..*"},{"diff":1500,"cells":"*X.. .*X. ..*X X..*"}]})"
    "\n";

// Looks at direct children only and returns the first match, so a sprite nested deeper is not
// found; classes derived from Sprite match too.
engine::Sprite* ChildSprite(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            return sprite;
        }
    }
    return nullptr;
}

kzLabel* ChildLabel(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<kzLabel*>(child)) {
            return label;
        }
    }
    return nullptr;
}

// Counts the node itself as well as its descendants at any depth.
int CountNamed(engine::Node* node, const std::string& name) {
    int count = node->getName() == name ? 1 : 0;
    for (engine::Node* child : node->getChildren()) {
        count += CountNamed(child, name);
    }
    return count;
}

// Gives null when no node has the name, which the tests use to show that a part is absent.
engine::Node* FindNamed(engine::Node* node, const std::string& name) {
    return kzScenix::Enumerate(node, [&name](engine::Node* n) { return n->getName() == name; });
}

class MenuBadgesTest : public ::testing::Test {
protected:
    // Constructed before the test body runs, so the packs are already there when a test asks
    // Packs::Get() for them.
    PlayScreen screen{PACKS};
};

TEST_F(MenuBadgesTest, BadgeWithoutWordIsThePictureAlone) {
    DiffNode* badge = DiffNode::create(LEVEL_DIFF_MEDIUM, false);
    engine::Sprite* picture = ChildSprite(badge);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(badge->getChildrenCount(), 1u);
    EXPECT_GT(badge->GetWidth(), 0);
    EXPECT_FLOAT_EQ(badge->GetWidth(), picture->getContentSize().width);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 0);
}

TEST_F(MenuBadgesTest, BadgeWithWordIsCentredOnItsOrigin) {
    for (LevelDiff diff : {LEVEL_DIFF_EASY, LEVEL_DIFF_MEDIUM, LEVEL_DIFF_HARD}) {
        DiffNode* badge = DiffNode::create(diff, true);
        engine::Sprite* picture = ChildSprite(badge);
        kzLabel* word = ChildLabel(badge);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(word, nullptr);
        const float half = badge->GetWidth() / 2;
        // The picture is placed by its centre and the word by its left edge, hence the different
        // sums. In a badge 100 wide with a picture 40 wide, the picture sits at -30 and starts at
        // -50, and the word must end at +50.
        EXPECT_NEAR(picture->getPositionX() - picture->getContentSize().width / 2, -half, 1e-3f) << diff;
        EXPECT_NEAR(word->getPositionX() + word->getContentSize().width * word->getScale(), half, 1e-3f) << diff;
        // Shows that the word really adds width; the two edge checks alone would not.
        EXPECT_GT(badge->GetWidth(), picture->getContentSize().width * 1.1f) << diff;
    }
}

TEST_F(MenuBadgesTest, NoDifficultyValueGivesTheEasyBadgeWithAnError) {
    for (int value : {0, 4}) {
        // A fresh capture for each value, so the error logged for 0 cannot satisfy the check for
        // 4.
        testsupport::LogCapture log;
        EXPECT_EQ(_loc(static_cast<LevelDiff>(value)), "easy");
        EXPECT_TRUE(log.contains("Error: invalid diff")) << value;
        DiffNode* badge = DiffNode::create(static_cast<LevelDiff>(value), true);
        EXPECT_EQ(ChildSprite(badge)->getName(), "");
        EXPECT_EQ(ChildLabel(badge)->taggedText, "Easy");
    }
}

TEST_F(MenuBadgesTest, CompletionBarSpansTheVisibleInnerBar) {
    struct Case {
        int done;
        int total;
        float percentage;
    };
    // The filled share runs linearly between the two end values, so 25 of 50 lands midway:
    // (14.114833 + 85.64593) / 2 = 49.88038. A pack with 0 levels gives the empty end instead of
    // dividing by zero.
    const Case cases[] = {{0, 50, 14.114833f}, {50, 50, 85.64593f}, {25, 50, 49.880382f}, {0, 0, 14.114833f}};
    for (const Case& c : cases) {
        engine::ProgressTimer* bar = PackNode::CreateProgressBar(c.done, c.total);
        EXPECT_EQ(bar->getName(), "progress");
        EXPECT_NEAR(bar->getPercentage(), c.percentage, 1e-3f) << c.done << "/" << c.total;
        EXPECT_FLOAT_EQ(bar->getScale(), 0.75f);
        // Takes a fraction from 0 to 1, not a percentage: 1.0 is mapped to the full end of the
        // visible bar.
        PackNode::SetPercentage(bar, 1.0f);
        EXPECT_NEAR(bar->getPercentage(), 85.64593f, 1e-3f);
    }
}

TEST_F(MenuBadgesTest, SizeTextAndBadgeShareTheNodeWidth) {
    // Difficulty 0 means no badge here, leaving the label alone, whereas DiffNode::create would
    // turn the same value into an easy badge.
    kzUILayoutableNode* alone = PackNode::SizeDiffNode("5x5", engine::Color3B(1, 2, 3), LevelDiff(0), false);
    ASSERT_EQ(alone->getChildrenCount(), 1u);
    kzLabel* aloneLabel = ChildLabel(alone);
    EXPECT_FLOAT_EQ(alone->getContentSize().width, aloneLabel->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(aloneLabel->getPositionX(), 0);

    kzUILayoutableNode* pair = PackNode::SizeDiffNode("5x5", engine::Color3B(1, 2, 3), LEVEL_DIFF_HARD, false);
    kzLabel* label = ChildLabel(pair);
    DiffNode* badge = nullptr;
    for (engine::Node* child : pair->getChildren()) {
        badge = badge != nullptr ? badge : dynamic_cast<DiffNode*>(child);
    }
    ASSERT_NE(badge, nullptr);
    const float lw = label->getContentSize().width * 0.5f;
    const float lh = label->getContentSize().height * 0.5f;
    const float bw = badge->GetWidth() * DiffNode::GlobalScale;
    // The gap between text and badge is half the scaled text height. With lw 60, lh 20 and bw 30
    // the total is 100: the label's centre is at -20, the badge's at 35, and the pair spans -50 to
    // 50.
    const float total = lw + bw + lh / 2;
    EXPECT_NEAR(pair->getContentSize().width, total, 1e-3f);
    EXPECT_NEAR(label->getPositionX() - lw / 2, -total / 2, 1e-3f);
    EXPECT_NEAR(badge->getPositionX() + bw / 2, total / 2, 1e-3f);
    EXPECT_NEAR(badge->getPositionY(), lh * 0.1f, 1e-3f);
}

TEST_F(MenuBadgesTest, ListEntryShowsOneLargeBadgeOrABadgeBesideEachSize) {
    PackNode* mixed = PackNode::create(Packs::Get()->GetPack("MIXED"), PN_LIST_ENTRY);
    PackNode* one = PackNode::create(Packs::Get()->GetPack("ONE"), PN_LIST_ENTRY);
    ASSERT_NE(mixed, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(mixed->getName(), "pack:MIXED");
    EXPECT_EQ(mixed->getContentSize().width, mixed->GetPlanet()->getContentSize().width);
    EXPECT_EQ(mixed->GetPlanet()->getColor(), engine::Color3B(200, 100, 50));
    // Without level 0, MIXED has one 4x4 level and one 5x5 level of different difficulty, so each
    // size gets its own badge. ONE's range holds a single difficulty, shown once and 1.4 times
    // larger.
    EXPECT_EQ(CountNamed(mixed, "DiffNode"), 2);
    EXPECT_EQ(CountNamed(one, "DiffNode"), 1);
    EXPECT_FLOAT_EQ(FindNamed(mixed, "DiffNode")->getScale(), DiffNode::GlobalScale);
    EXPECT_FLOAT_EQ(FindNamed(one, "DiffNode")->getScale(), DiffNode::GlobalScale * 1.4f);
    // ONE's planet height also serves for MIXED's bar below, so both planets must be equally tall.
    // The bar sits higher in ONE, 0.43 against 0.37, with the large badge under it at 0.31.
    const float height = one->GetPlanet()->getContentSize().height;
    EXPECT_NEAR(FindNamed(one, "DiffNode")->getPositionY(), 0.31f * height, 1e-2f);
    EXPECT_NEAR(one->GetProgressBar()->getPositionY(), 0.43f * height, 1e-2f);
    EXPECT_NEAR(mixed->GetProgressBar()->getPositionY(), 0.37f * height, 1e-2f);
    EXPECT_EQ(CountNamed(mixed, "sizediffnode"), 2);
    EXPECT_EQ(FindNamed(one, "mi")->getChildrenCount() > 0, true);
    EXPECT_NEAR(mixed->GetProgressBar()->getPercentage(), 14.114833f, 1e-3f);
}

TEST_F(MenuBadgesTest, PlanetAloneHasNoButtonNorBar) {
    PackNode* planet = PackNode::create(Packs::Get()->GetPack("ONE"), PN_PLANET);
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetProgressBar(), nullptr);
    EXPECT_EQ(FindNamed(planet, "mi"), nullptr);
    EXPECT_EQ(PackNode::create(nullptr, PN_PLANET), nullptr);
}

TEST_F(MenuBadgesTest, PressOpensTheLevelsUnlessTheListIsSwiped) {
    PackNode* node = PackNode::create(Packs::Get()->GetPack("MIXED"), PN_LIST_ENTRY);
    Pack* opened = nullptr;
    bool swiping = true;
    // Both hooks are static and capture locals by reference, so they must be set back to null
    // before this test returns; a later press would otherwise reach dead variables. The checks
    // between are EXPECTs, which do not return early and skip that reset.
    PackNode::_is_swipe_active = [&swiping] { return swiping; };
    PackNode::_open_level_selection = [&opened](Pack* pack) { opened = pack; };
    node->_Pressed();
    EXPECT_EQ(opened, nullptr);
    swiping = false;
    node->_Pressed();
    EXPECT_EQ(opened, node->GetPack());
    PackNode::_is_swipe_active = nullptr;
    PackNode::_open_level_selection = nullptr;
}

TEST_F(MenuBadgesTest, OrbitingItemsAreShownOnceAndOnlyWhenAnimated) {
    PackNode* node = PackNode::create(Packs::Get()->GetPack("ONE"), PN_PLANET);
    // Whether such an item exists depends on the loaded data, so the expected count follows it.
    // Each call is made twice to show that repeating it neither adds a second item nor fails on
    // removal.
    const bool hasSatellite = PackNode::ItemWithAnim("satellite") != nullptr;
    node->ShowSatellite(true);
    node->ShowSatellite(true);
    EXPECT_EQ(CountNamed(node, "satellite"), hasSatellite ? 1 : 0);
    node->ShowSatellite(false);
    node->ShowSatellite(false);
    EXPECT_EQ(CountNamed(node, "satellite"), 0);
    EXPECT_EQ(PackNode::ItemWithAnim("no such orbit"), nullptr);
}

TEST_F(MenuBadgesTest, CounterKeepsItsScaleUntilTheNumberIsTooWide) {
    LevelCounterNode* counter = LevelCounterNode::create();
    ASSERT_NE(counter, nullptr);
    counter->SetCompletedLevels(7);
    EXPECT_EQ(counter->GetLabel()->getString(), "7");
    EXPECT_FLOAT_EQ(counter->GetLabel()->getScale(), 2.0f);
    counter->SetCompletedLevels(123456789);
    const float maxWidth = 1.23f * kzUI::GetRefSize();
    // Guards the next check: only a number wider than the limit gets shrunk. The limit applies to
    // the unscaled width, so with a limit of 100 a label 160 wide gets scale 1.25 and is drawn 200
    // wide, twice the limit.
    ASSERT_GT(counter->GetLabel()->getContentSize().width, maxWidth);
    EXPECT_NEAR(counter->GetLabel()->getContentSize().width * counter->GetLabel()->getScale(), 2 * maxWidth, 1e-3f);
}

// The count is drawn on the badge's disc, 0.74 of the badge wide at 0.45 of its height: whatever
// its digits, the number fits across the disc and stays centred on it.
TEST_F(MenuBadgesTest, TheCountFitsAcrossTheBadgesDisc) {
    LevelCounterNode* counter = LevelCounterNode::create();
    ASSERT_NE(counter, nullptr);
    engine::Node* badge = counter->GetIcon()->getNormalImage();
    const engine::Size size = badge->getContentSize();
    const float radius = 0.37f * size.width;
    const engine::Vec2 centre(0.5f * size.width, 0.45f * size.height);
    GlyphInk ink;
    for (const int count : {7, 150, 1234, 123456789}) {
        counter->SetCompletedLevels(count);
        kzLabel* label = counter->GetLabel();
        // The transform below maps into the parent's coordinates, which match the disc's centre
        // only if the parent is the badge.
        ASSERT_EQ(label->getParent(), badge);
        const engine::Rect drawn = label->getNodeToParentTransform().apply(ink.LabelInk(*label));
        const engine::Vec2 at(drawn.getMidX(), drawn.getMidY());
        // For a badge 200 wide the radius is 74, so the ink may be at most 140.6 wide and its
        // middle at most 7.4 off centre.
        EXPECT_LE(drawn.size.width, 0.95f * 2 * radius) << count;
        EXPECT_LE(drawn.size.height, 0.95f * 2 * radius) << count;
        EXPECT_LE(at.distance(centre), 0.1f * radius) << count;
    }
}

TEST_F(MenuBadgesTest, StatisticsListTheTimeAndEachFamilyBySize) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped.
    screen.save.playTime = 3725;
    // Size to number of completed levels, given with 7 first so that the order check below means
    // something. The total is 3 + 2 = 5.
    screen.save.completedClassic = {{7, 3}, {5, 2}};
    kzUIPopup* popup = LevelCounterNode::Popup();
    EXPECT_EQ(popup->params.name, "LevelCounter");
    const std::string& text = popup->params.text;
    EXPECT_NE(text.find("1 h 2 min"), std::string::npos) << text;
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows, and would swallow the 5.
    const size_t five = text.find("5\xC3\x97" "5: <color=#ffffff>2</color>");
    const size_t seven = text.find("7\xC3\x97" "7: <color=#ffffff>3</color>");
    EXPECT_NE(five, std::string::npos) << text;
    EXPECT_LT(five, seven);
    EXPECT_NE(text.find("Levels completed: <color=#ffffff>5</color>"), std::string::npos) << text;
    // Allows at most one line break. If there is none, npos + 1 wraps to 0 and the second search
    // finds nothing either.
    EXPECT_EQ(_GenString("daily_packs", true).find('\n', _GenString("daily_packs", true).find('\n') + 1),
              std::string::npos);
    EXPECT_TRUE(popup->params.tapOutsideCloses);
    // The caller owns the popup. The reference text points into it and must not be used after
    // this.
    delete popup;

    screen.save.playTime = 59;
    popup = LevelCounterNode::Popup();
    EXPECT_NE(popup->params.text.find("0 h 0 min"), std::string::npos);
    delete popup;
}

}  // namespace

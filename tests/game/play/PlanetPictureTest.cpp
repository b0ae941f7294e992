/*
 * Checks a picture that is uncovered step by step as levels are completed: fifty covers, tagged 0
 * to 49, lie over it and go from the highest tag down. The node tests build one through create and
 * read the covers left with VisibleTags. The other tests call the static functions behind it: the
 * seed taken from the name, the shuffled order, and the step from completed levels to uncovered
 * sections.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/PlanetPictureNode.h"
#include "tests/game/play/PlayAssets.h"

namespace {

using playtest::PlayAssetsTest;

class PlanetPictureTest : public PlayAssetsTest {};

// The sort makes the result independent of child order, so a caller can compare entry i with tag
// i.
std::vector<int> VisibleTags(PlanetPictureNode* node) {
    std::vector<int> tags;
    for (engine::Node* cover : node->GetSections()->getChildren()) {
        if (cover->isVisible()) {
            tags.push_back(cover->getTag());
        }
    }
    std::sort(tags.begin(), tags.end());
    return tags;
}

TEST_F(PlanetPictureTest, CompletedLevelsTakeTheLastCoversAway) {
    struct Case {
        int completed;
        int visible;
    };
    // 20 completed hides tags 30 to 49 and leaves 0 to 29. The 60 goes past the fifty covers and
    // must still end at none.
    const Case cases[] = {{0, 50}, {1, 49}, {20, 30}, {50, 0}, {60, 0}};
    for (const Case& c : cases) {
        PlanetPictureNode* node = PlanetPictureNode::create("planet1", c.completed, false);
        ASSERT_NE(node, nullptr);
        const std::vector<int> visible = VisibleTags(node);
        // Fatal, because the loop below indexes up to c.visible and would read past the end of a
        // shorter vector.
        ASSERT_EQ(static_cast<int>(visible.size()), c.visible) << c.completed;
        for (int i = 0; i < c.visible; ++i) {
            EXPECT_EQ(visible[static_cast<size_t>(i)], i);
        }
    }
}

TEST_F(PlanetPictureTest, EachCoverSitsOnItsShuffledSection) {
    PlanetPictureNode* node = PlanetPictureNode::create("planet1", 0, false);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "PPN");
    const std::vector<int> order = PlanetPictureNode::Order(PlanetPictureNode::Seed("planet1"));
    // Sorted, the order must read 0 to 49, so no section is left out or given to two covers.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    }
    const float w = node->getContentSize().width;
    const float h = node->getContentSize().height;
    for (engine::Node* cover : node->GetSections()->getChildren()) {
        // The tag indexes the order to give section s, five to a row over ten rows: s = 13 is
        // column 3, row 2, so x = 3w/5 and y = 2h/10.
        const int s = order[static_cast<size_t>(cover->getTag())];
        EXPECT_FLOAT_EQ(cover->getPositionX(), w * static_cast<float>(s % 5) / 5);
        EXPECT_FLOAT_EQ(cover->getPositionY(), h * static_cast<float>(s / 5) / 10);
    }
}

TEST_F(PlanetPictureTest, TheOrderComesFromTheNamesByteSum) {
    EXPECT_EQ(PlanetPictureNode::Seed("ab"), 1 + 'a' + 'b');
    // Bytes above 0x7F count as negative, here 1 - 61 - 87 = -147. The casts keep the expected
    // value the same where plain char is unsigned.
    EXPECT_EQ(PlanetPictureNode::Seed("\xC3\xA9"), 1 + static_cast<signed char>('\xC3') + static_cast<signed char>('\xA9'));
    // A sum ignores letter order, so "ab" and "ba" share an order, while "ac" sums to one more.
    EXPECT_EQ(PlanetPictureNode::Order(PlanetPictureNode::Seed("ab")), PlanetPictureNode::Order(PlanetPictureNode::Seed("ba")));
    EXPECT_NE(PlanetPictureNode::Order(PlanetPictureNode::Seed("ab")), PlanetPictureNode::Order(PlanetPictureNode::Seed("ac")));
    EXPECT_EQ(PlanetPictureNode::Order(5), PlanetPictureNode::Order(5));
}

TEST_F(PlanetPictureTest, TheNewestSectionBlinksThenGoes) {
    // Three completed with the blink on: covers 49 and 48 are gone at once, while 47 stays visible
    // until the blink ends, hence 48 and then 47 visible.
    PlanetPictureNode* node = PlanetPictureNode::create("planet1", 3, true);
    ASSERT_NE(node, nullptr);
    Scene()->addChild(node);
    engine::Node* newest = node->GetSections()->getChildByTag(47);
    EXPECT_TRUE(newest->isVisible());
    EXPECT_EQ(VisibleTags(node).size(), 48u);
    Frames(static_cast<int>(PlanetPictureNode::BLINK_DURATION * 60) + 5);
    EXPECT_FALSE(newest->isVisible());
    EXPECT_EQ(VisibleTags(node).size(), 47u);

    // With the blink off, cover 46 must be hidden when the call returns; no frame runs before the
    // check.
    node->SetVisibleSections(4, false);
    EXPECT_FALSE(node->GetSections()->getChildByTag(46)->isVisible());
}

TEST_F(PlanetPictureTest, AMissingPictureGivesNoNode) {
    EXPECT_EQ(PlanetPictureNode::create("no_such_picture", 0, false), nullptr);
}

TEST_F(PlanetPictureTest, PacksOfAnyLengthUncoverThePictureAtTheirLastLevel) {
    struct Case {
        int completed;
        int levels;
        int sections;
    };
    // Completed levels scale to fifty sections, rounded down: 19 of 20 is 47.5 and gives 47, 79 of
    // 80 gives 49, so the picture is whole at the last level and not before. A pack of no levels
    // or a negative count gives 0.
    const Case cases[] = {{0, 50, 0}, {7, 50, 7}, {50, 50, 50}, {1, 20, 2}, {19, 20, 47}, {20, 20, 50},
                          {1, 80, 0}, {79, 80, 49}, {80, 80, 50}, {3, 0, 0}, {-1, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlanetPictureNode::SectionsForLevels(c.completed, c.levels), c.sections) << c.completed << "/" << c.levels;
    }
}

}  // namespace

/*
 * Checks the kzScenix helpers for bounding boxes, searches, picking, placement, actions,
 * nine-slice bands, debug texts and removal. A test builds a small tree, usually under the scene
 * of its own test screen, calls the helper and compares the result with numbers worked out by
 * hand. AddBox nodes have their lower left corner at their position, which the expected rectangles
 * rest on. Where a helper reports a problem, a LogCapture is opened before the call so that the
 * message can be checked too.
 */
#include "kzlib/ui/kzScenix.h"

#include <gtest/gtest.h>

#include "engine/actions/FadeTo.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableNode.h"
#include "tests/kzlib/ui/kzUITestScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::AddBox;

class kzScenixTest : public ::testing::Test {
protected:
    kztest::kzUITestScreen screen{400, 300, engine::Rect(0, 0, 400, 300)};

    engine::Node* Named(engine::Node* parent, const std::string& name, float w = 10, float h = 10) {
        engine::Node* node = AddBox(parent, w, h);
        node->setName(name);
        return node;
    }
};

// Root is 0 x 0 and adds nothing, so the result comes from a (10 x 10 at the origin) and b (20 x
// 20 at 50,50 inside a). Untagged, the union reaches 50 + 20 = 70 on both axes. Either ignore tag
// drops a's own box but still descends to b; the subtree tag leaves out b as well.
TEST_F(kzScenixTest, RecursiveBoxesHonourTheIgnoreTags) {
    engine::Node* root = AddBox(screen.scene(), 0, 0);
    engine::Node* a = AddBox(root, 10, 10);
    engine::Node* b = AddBox(a, 20, 20);
    b->setPosition(50, 50);
    struct Case {
        int tagA;
        engine::Rect box;
    };
    const Case cases[] = {
        {-1, engine::Rect(0, 0, 70, 70)},
        {kzScenix::BBOX_IGNORE_TAG, engine::Rect(50, 50, 20, 20)},
        {kzScenix::BBOX_IGNORE_TAG_2, engine::Rect(50, 50, 20, 20)},
        {kzScenix::BBOX_IGNORE_SUBTREE_TAG, engine::Rect(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        a->setTag(c.tagA);
        // The box is both input and result. The subtree case starts from a recognisable rectangle,
        // which must come back unchanged.
        engine::Rect box = c.tagA == kzScenix::BBOX_IGNORE_SUBTREE_TAG ? engine::Rect(1, 2, 3, 4) : engine::Rect();
        kzScenix::ComputeBoundingBoxRecursively(root, box, true);
        EXPECT_EQ(box, c.box) << c.tagA;
    }
}

TEST_F(kzScenixTest, WorldBoxesGoThroughTheParentAndLocalOnesDoNot) {
    engine::Node* parent = AddBox(screen.scene(), 0, 0);
    parent->setPosition(100, 10);
    parent->setScale(2);
    engine::Node* child = AddBox(parent, 10, 5);
    child->setPosition(3, 4);
    // The parent's scale applies to the child's offset and size: 100 + 2 * 3 = 106, 10 + 2 * 4 =
    // 18, and 20 x 10.
    EXPECT_EQ(kzScenix::GetWorldBoundingBox(child), engine::Rect(106, 18, 20, 10));
    engine::Rect local;
    kzScenix::ComputeBoundingBoxRecursively(child, local, false);
    EXPECT_EQ(local, engine::Rect(3, 4, 10, 5));
    // The parent has no size of its own, so its cascaded boxes are the child's. The local one
    // leaves out the parent's position and scale.
    EXPECT_EQ(kzScenix::GetCascadeWorldBoundingBox(parent), engine::Rect(106, 18, 20, 10));
    EXPECT_EQ(kzScenix::GetCascadeLocalBoundingBox(parent), engine::Rect(3, 4, 10, 5));
}

TEST_F(kzScenixTest, ALayoutableMenuDoesNotEnlargeItsParentsBox) {
    kzUILayoutableNode* node = kzUILayoutableNode::create("screen");
    screen.scene()->addChild(node);
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create();
    menu->setPosition(0, 0);
    node->addChild(menu);
    engine::MenuItem* item = engine::MenuItem::create();
    item->setContentSize(engine::Size(40, 20));
    item->setPosition(100, 100);
    menu->addChild(item);
    const engine::Rect box = kzGraphics::ComputeIdentityBoundingBox(node, true);
    // The item is centred on its position: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. Any area added
    // for the menu itself would change these numbers.
    EXPECT_EQ(box, engine::Rect(80, 90, 40, 20));
}

TEST_F(kzScenixTest, SearchesByTagNamesAndPaths) {
    engine::Node* root = Named(screen.scene(), "root");
    engine::Node* deep = Named(Named(root, "a"), "deep");
    deep->setTag(7);
    engine::Node* direct = Named(root, "b");
    direct->setTag(7);
    // Both b and deep carry tag 7, and a was added before b. The tag search prefers a direct child
    // and returns b, whereas Enumerate finishes a's subtree first and meets deep.
    EXPECT_EQ(kzScenix::GetChildByTagRecursively(7, root), direct) << "a direct child first";
    EXPECT_EQ(kzScenix::GetNodeByNames(root, {"a", "deep"}), deep);
    EXPECT_EQ(kzScenix::GetNodeByNames(root, {"a", "missing"}), nullptr);
    EXPECT_EQ(kzScenix::GetNodeByNames(root, {}), root);
    EXPECT_EQ(kzScenix::Enumerate(root, [](engine::Node* n) { return n->getTag() == 7; }), deep) << "pre-order";
    EXPECT_TRUE(kzScenix::IsParentOfChild(root, deep));
    // A node is not its own parent. The depth counts the steps up to the scene: a, root, scene.
    EXPECT_FALSE(kzScenix::IsParentOfChild(deep, deep));
    EXPECT_EQ(kzScenix::NodeDepth(deep), 3);
}

TEST_F(kzScenixTest, FullNamesNameTheUnnamedOnceAndLeadBack) {
    engine::Node* root = Named(screen.scene(), "root");
    engine::Node* unnamed = AddBox(root, 1, 1);
    engine::Node* leaf = Named(unnamed, "leaf");
    const std::string path = kzScenix::FQN(leaf);
    // Read only after FQN, which writes a generated name into an unnamed node on its way. That
    // keeps the path stable and lets GetNodeByFQN find the leaf again.
    const std::string generated = unnamed->getName();
    EXPECT_EQ(generated.rfind("<unnamed", 0), 0u);
    EXPECT_EQ(generated.size(), std::string("<unnamed000>").size());
    EXPECT_EQ(path, "/" + screen.scene()->getName() + "/root/" + generated + "/leaf");
    EXPECT_EQ(kzScenix::FQN(leaf), path) << "the generated name sticks";
    EXPECT_EQ(kzScenix::GetNodeByFQN(path), leaf);
    EXPECT_EQ(kzScenix::GetNodeByFQN("/x/root/none"), nullptr);
}

TEST_F(kzScenixTest, PickingTakesTheLastMatchOrTheDeepestBelowIt) {
    engine::Node* root = AddBox(screen.scene(), 400, 300);
    engine::Node* first = Named(root, "first", 100, 100);
    engine::Node* second = AddBox(root, 100, 100);
    engine::Node* below = Named(second, "below", 50, 50);
    // This point lies in first, second and below. Without descent the child added last wins, here
    // second. The first flag rules out unnamed nodes as a result, which leaves first. The second
    // flag adds the descent, and an unnamed node still lets its named descendant through.
    const engine::Vec2 p(20, 20);
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, false, false, false), second);
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, true, false, false), first);
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, true, true, false), below);
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, false, false, false,
                                                    [second](engine::Node* n) { return n != second; }),
              first);
    // This name shuts out the whole subtree; otherwise the descent would return below.
    second->setName("ImGuiLayer");
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, false, true, false), first) << "debug overlay ignored";
    root->setVisible(false);
    EXPECT_EQ(kzScenix::FindChildrenContainingPoint(root, p, false, true, true), nullptr);
}

TEST_F(kzScenixTest, PointInNodeEdges) {
    engine::Node* node = AddBox(screen.scene(), 100, 50);
    struct Case {
        engine::Vec2 p;
        float factor;
        bool inside;
    };
    // The box is half open: 0 is inside, the far edge 100 is not. Factors stretch it about its
    // centre, so 1.4 turns the half width 50 into 70 and covers x -20 to 120. With 0.5 it shrinks
    // to x 25..75 and y 12.5..37.5, which leaves 10,10 outside.
    const Case cases[] = {
        {{0, 0}, 1, true},      {{100, 0}, 1, false},  {{99.9f, 49.9f}, 1, true}, {{-1, 0}, 1, false},
        {{-19, 0}, 1.4f, true}, {{119, 0}, 1.4f, true}, {{121, 0}, 1.4f, false},  {{10, 10}, 0.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kzScenix::IsPointInNode(c.p, node, c.factor, c.factor), c.inside) << c.p.x << " x" << c.factor;
    }
}

TEST_F(kzScenixTest, PlacementHelpers) {
    engine::Node* parent = AddBox(screen.scene(), 200, 100);
    engine::Node* child = engine::Node::create();
    kzScenix::PlaceAtCenter(parent, child);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getPosition(), engine::Vec2(100, 50));
    kzScenix::PlaceRelative(parent, child, engine::Vec2(0.25f, 1));
    EXPECT_EQ(child->getPosition(), engine::Vec2(50, 100));

    engine::Node* a = AddBox(parent, 40, 10);
    engine::Node* b = AddBox(parent, 20, 10);
    kzScenix::Center2NodesSideBySide(a, b, 10, 0.5f);
    EXPECT_EQ(a->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(a->getPositionX(), 10);
    EXPECT_EQ(b->getPositionX(), 10);

    // The factor is a share of the parent's width: half of 200 is 100, and b is 20 wide, hence a
    // scale of 5.
    kzScenix::ScaleXRelative(parent, b, 0.5f, false, false);
    EXPECT_EQ(b->getScaleX(), 5.0f);
}

TEST_F(kzScenixTest, AMenuItemTakesTheSizeOfItsChildren) {
    engine::MenuItem* item = engine::MenuItem::create();
    screen.scene()->addChild(item);
    engine::Node* a = AddBox(item, 10, 10);
    a->setPosition(-5, -5);
    engine::Node* b = AddBox(item, 10, 10);
    b->setPosition(20, 0);
    // The children span x -5..30 and y -5..10, so the item becomes 35 x 15. Both children move by
    // 5,5, which puts the lowest corner on the item's origin and keeps their distance to each
    // other.
    kzScenix::LayoutAndSizeMenuItem(item);
    EXPECT_EQ(item->getContentSize(), engine::Size(35, 15));
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(b->getPosition(), engine::Vec2(25, 5));
}

TEST_F(kzScenixTest, OpacityReachesTheWholeSubtree) {
    engine::Node* root = AddBox(screen.scene(), 1, 1);
    engine::Node* leaf = AddBox(AddBox(root, 1, 1), 1, 1);
    leaf->setOpacity(3);
    kzScenix::SetOpacityRecursive(root, 77);
    EXPECT_EQ(root->getOpacity(), 77);
    EXPECT_EQ(leaf->getOpacity(), 77);
}

TEST_F(kzScenixTest, BlinkActionsRepeat) {
    engine::Node* node = AddBox(screen.scene(), 1, 1);
    node->runAction(kzScenix::CreateInstantBlinkAction(0.1f, 0.1f));
    screen.RunFrames(1);
    EXPECT_FALSE(node->isVisible());
    screen.RunFrames(9);
    EXPECT_TRUE(node->isVisible());
    // The first blink repeats and would go on switching visibility during the fade.
    node->stopAllActions();
    node->runAction(kzScenix::CreateBlinkAction(TWEEN_NONE, 0.5f, 0.5f, 0, 0, 255, 0, true));
    screen.RunFrames(30);
    // Thirty frames cover the half second down to 0 and thirty more the way back. One unit of
    // slack allows for rounding at the turning points.
    EXPECT_LE(node->getOpacity(), 1);
    screen.RunFrames(30);
    EXPECT_GE(node->getOpacity(), 254);
    EXPECT_EQ(kzScenix::CreateBlinkAction(static_cast<kzTweenType>(99), 1, 1, 0, 0, 0, 255, false), nullptr);
}

TEST_F(kzScenixTest, BandsOfANineSliceFrame) {
    engine::RefPtr<engine::SpriteFrame> frame(
        engine::SpriteFrame::create(engine::Texture2D::createEmpty(100, 120), engine::Rect(10, 20, 60, 90)));
    const engine::Rect caps(20, 30, 20, 40);
    struct Case {
        kzUIPosition band;
        engine::Rect rect;
        engine::Rect caps;
    };
    // The caps are relative to the frame, which starts at y 20 and is 90 high. START takes the 30
    // rows ahead of them (20..50), CENTER their 40 rows (50..90) and END the remaining 90 - 30 -
    // 40 = 20 (90..110). The horizontal caps stay the same in the three bands, while only CENTER
    // keeps a cap height.
    const Case cases[] = {
        {UIPOS_START, engine::Rect(10, 20, 60, 30), engine::Rect(20, 30, 20, 0)},
        {UIPOS_CENTER, engine::Rect(10, 50, 60, 40), engine::Rect(20, 0, 20, 40)},
        {UIPOS_END, engine::Rect(10, 90, 60, 20), engine::Rect(20, 0, 20, 0)},
    };
    for (const Case& c : cases) {
        engine::Rect outCaps;
        engine::SpriteFrame* band = kzScenix::_GenSubSpriteFrame(frame.get(), caps, c.band, outCaps);
        EXPECT_EQ(band->getRect(), c.rect) << c.band;
        EXPECT_EQ(band->getOriginalSize(), c.rect.size) << c.band;
        EXPECT_EQ(outCaps, c.caps) << c.band;
    }
    testsupport::LogCapture log;
    engine::Rect outCaps;
    EXPECT_EQ(kzScenix::_GenSubSpriteFrame(frame.get(), caps, static_cast<kzUIPosition>(3), outCaps)->getRect(),
              frame->getRect());
    EXPECT_TRUE(log.contains("Error: unknown kzUIPostion in getsubspriteframe"));
}

TEST_F(kzScenixTest, ABlankSpriteOfAnOddSizeIsReportedAndHalvedWithoutHD) {
    testsupport::LogCapture log;
    engine::Node* parent = AddBox(screen.scene(), 1, 1);
    // The odd width is reported but does not stop the creation. The halves are whole numbers: 9 /
    // 2 = 4 and 8 / 2 = 4.
    engine::Sprite* sprite = kzScenix::CreateBlankSprite("blank", 9, 8, engine::Color4B(200, 10, 128, 255), parent);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(log.contains("Error: coords should be HD, multiple of 2"));
    EXPECT_EQ(sprite->getParent(), parent);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
}

TEST_F(kzScenixTest, AMissingAnimationGivesNoSprite) {
    testsupport::LogCapture log;
    EXPECT_EQ(kzScenix::CreateSpriteWithAnim("nope", true, false, 0), nullptr);
    EXPECT_TRUE(log.contains("Error: can't find anim nope"));
}

TEST_F(kzScenixTest, DebugTextsNameTheClassWithoutTheEngineNamespace) {
    engine::Node* node = Named(screen.scene(), "n", 10, 20);
    EXPECT_EQ(kzScenix::ComputeNodeClassName(node), "Node");
    kzUILayoutableNode* layoutable = kzUILayoutableNode::create("l");
    EXPECT_EQ(kzScenix::ComputeNodeClassName(layoutable), "kzUILayoutableNode");
    EXPECT_EQ(kzScenix::ConvertToLayoutable(layoutable), static_cast<kzUILayoutable*>(layoutable));
    EXPECT_EQ(kzScenix::ConvertToLayoutable(node), nullptr);
    EXPECT_EQ(kzScenix::GenerateNodeInfosShort(node), "n:Node:V 0.0,0.0");
    EXPECT_EQ(kzScenix::GenerateNodeInfos(node),
              "n:Node:Vff pos(0.0,0.0,0,1), piv(0.0, 0.0), cs(10.0,20.0), scale(1.0) "
              "(bbwrld:(0.0,0.0)->(10.0,20.0)size(10.0,20.0) tag(-1)");
    // Values are cut, not rounded: 1.5 prints as 1 and the far corner 11.5,22.7 as 11,22.
    EXPECT_EQ(kzScenix::LogRect(engine::Rect(1.5f, 2, 10, 20.7f)), "from (1,2) to (11,22) (size=10,20)");
    testsupport::LogCapture log;
    kzScenix::LogHierarchy(screen.scene(), kzScenix::DEBUG_DRAW_NONE, true);
    EXPECT_TRUE(log.contains("  01 n:Node:Vff"));
}

TEST_F(kzScenixTest, SafeRemovalOnlyFromARunningParent) {
    // Nothing else owns this parent, so the RefPtr keeps it alive. It is not in the scene and
    // therefore not running, and the helper leaves its child attached.
    engine::RefPtr<engine::Node> detached(engine::Node::create());
    engine::Node* child = AddBox(detached.get(), 1, 1);
    kzScenix::SafeRemoveFromParent(child);
    EXPECT_EQ(child->getParent(), detached.get());
    engine::Node* running = AddBox(screen.scene(), 1, 1);
    kzScenix::SafeRemoveFromParent(running);
    EXPECT_EQ(screen.scene()->getChildrenCount(), 0u);
    kzScenix::SafeRemoveFromParent(nullptr);
}

}  // namespace

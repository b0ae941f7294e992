/*
 * Checks how debug variables are named, shared, dropped and drawn. A kzDebugVar handle made for a
 * node registers a variable under the node's scene path plus "#" and a label, and kzDebugGetVar
 * finds it by that name. Drawing the table is what sheds variables whose node has left the scene,
 * while running game frames is what renames a variable once its node has entered it. The last two
 * tests draw single rows in a bare ImGui context, with no game behind them.
 */
#include "kzlib/debug/kzDebugVar.h"

#include <gtest/gtest.h>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "kzlib/debug/kzDebugVars.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

class kzDebugVarsTest : public kztest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The scene used below exists only after the launch, so this precedes addChild.
        Launch();
        node = engine::Node::create();
        node->setName("panel");
        game->GetScene()->addChild(node.get());
    }
    void TearDown() override {
        // The test's reference is released while the game is still up.
        node.reset();
        GameFixture::TearDown();
    }

    void DrawTable() {
        // Goes through the shared table instead of a single variable, because the draw also does
        // the dropping that the tests wait for.
        gui.Frame([]() { kzDebug::GetVars().ImGui(); });
    }

    testsupport::WritableFolder folder;
    kztest::ImGuiTestContext gui;
    engine::RefPtr<engine::Node> node;
};

TEST_F(kzDebugVarsTest, TwoHandlesOfANodeShareOneVariableAndTheLatestNodeCallback) {
    int firstCalls = 0;
    int secondCalls = 0;
    kzDebugVar<engine::Vec2> first(node.get(), "PlaceRel", engine::Vec2(0.5f, 0.5f),
                                   [&](engine::Node*, engine::Vec2) { ++firstCalls; });
    // Changed away from the first default before the second handle appears, so 0.25 below shows
    // that the second handle's default of (0, 0) was ignored.
    first.Get()->value = engine::Vec2(0.25f, 0.75f);
    engine::Node* called = nullptr;
    kzDebugVar<engine::Vec2> second(node.get(), "PlaceRel", engine::Vec2(0, 0), [&](engine::Node* n, engine::Vec2) {
        ++secondCalls;
        called = n;
    });
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(second.Get()->value.x, 0.25f);
    EXPECT_EQ(second.Get()->GetName(), kzScenix::FQN(node.get()) + "#PlaceRel");
    // The node is handed to the callback at the call, and the callback registered last has
    // replaced the earlier one.
    second.Get()->CallCallback();
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(called, node.get());
    EXPECT_EQ(kzDebugGetVar(second.Get()->GetName()), second.Get());
}

TEST_F(kzDebugVarsTest, AVariableWhoseNodeLeftTheSceneIsDroppedAtTheNextDraw) {
    kzDebugVar<engine::Vec2> handle(node.get(), "Gone", engine::Vec2(), nullptr);
    const std::string name = handle.Get()->GetName();
    DrawTable();
    EXPECT_NE(kzDebugGetVar(name), nullptr);
    // The fixture still holds the node, so it is its absence from the scene and not its
    // destruction that drops the variable.
    node->removeFromParent();
    DrawTable();
    EXPECT_EQ(kzDebugGetVar(name), nullptr);
    // The handle's variable lives on.
    EXPECT_EQ(handle.Get()->GetName(), name);
}

TEST_F(kzDebugVarsTest, ANodeOutsideTheSceneHasACounterNameUntilItsFirstUpdateThere) {
    testsupport::LogCapture capture;
    engine::RefPtr<engine::Node> loose = engine::Node::create();
    loose->setName("loose");
    // Read before the handle is built, since the name uses the counter's value from that moment.
    const int counter = kzDebugVarCounter;
    kzDebugVar<engine::Vec2> handle(loose.get(), "PlaceRel", engine::Vec2(), [](engine::Node*, engine::Vec2) {});
    const std::string counterName = std::to_string(counter) + "#PlaceRel";
    EXPECT_EQ(handle.Get()->GetName(), counterName);
    // The name holds no path yet, so looking the node up fails and is logged as an error.
    handle.Get()->CallCallback();
    EXPECT_TRUE(capture.contains("Error: can't find node by fqn"));
    DrawTable();
    // Unlike a variable with a path name, one with a counter name survives the draw.
    EXPECT_NE(kzDebugGetVar(counterName), nullptr);

    node->addChild(loose.get());
    Frames(2);
    EXPECT_EQ(handle.Get()->GetName(), kzScenix::FQN(loose.get()) + "#PlaceRel");
    // The rename leaves no entry behind under the old name.
    EXPECT_EQ(kzDebugGetVar(counterName), nullptr);
}

TEST_F(kzDebugVarsTest, AttachingMergesIntoTheVariableThatAlreadyHasThePathName) {
    engine::RefPtr<engine::Node> child = engine::Node::create();
    child->setName("child");
    node->addChild(child.get());
    kzDebugVar<engine::Vec2> placed(child.get(), "PlaceRel", engine::Vec2(0.1f, 0.2f), nullptr);
    // No table is drawn after this, so the variable of "placed" stays registered under the path
    // name while "early" starts under a counter name.
    child->removeFromParent();
    int merged = 0;
    kzDebugVar<engine::Vec2> early(child.get(), "PlaceRel", engine::Vec2(), [&](engine::Node*, engine::Vec2) { ++merged; });
    node->addChild(child.get());
    Frames(2);
    EXPECT_EQ(early.Get(), placed.Get());
    // The merged variable keeps the value of "placed", 0.1, not the zero of "early", yet it takes
    // over the callback of "early".
    EXPECT_EQ(early.Get()->value.x, 0.1f);
    early.Get()->CallCallback();
    EXPECT_EQ(merged, 1);
}

TEST_F(kzDebugVarsTest, APlacementMadeTunablePlacesTheNodeAgainWhenTheVariableChanges) {
    node->setContentSize(engine::Size(200, 100));
    engine::RefPtr<engine::Node> child = engine::Node::create();
    child->setName("badge");
    kzScenix::PlaceRelativeDBG(node.get(), child.get(), engine::Vec2(0.5f, 0.25f));
    EXPECT_EQ(child->getParent(), node.get());
    // The fractions are scaled by the parent's size: 0.5 * 200 = 100 and 0.25 * 100 = 25.
    EXPECT_EQ(child->getPosition(), engine::Vec2(100, 25));
    auto* var = dynamic_cast<_kzDebugVar<engine::Vec2>*>(kzDebugGetVar(kzScenix::FQN(child.get()) + "#PlaceRel"));
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(var->minimum, engine::Vec2(-0.1f, -0.1f));
    EXPECT_EQ(var->maximum, engine::Vec2(1.1f, 1.1f));
    // Setting the value alone moves nothing that is checked here; the callback places the child
    // again, at 1 * 200 and 1 * 100.
    var->value = engine::Vec2(1, 1);
    var->CallCallback();
    EXPECT_EQ(child->getPosition(), engine::Vec2(200, 100));
}

TEST(kzDebugVarRows, AThreeValueVariableEditsItsThreeValuesInOneRow) {
    kztest::ImGuiTestContext gui;
    _kzDebugVar<engine::Vec3> var("tint", engine::Vec3(0.25f, 0.5f, 0.75f), nullptr);
    const std::string text = gui.FrameText([&]() {
        // The caller opens the three columns that a row is drawn into, and sets them back to one
        // afterwards.
        ImGui::Columns(3);
        var.ImGui();
        ImGui::Columns(1);
    });
    for (const char* value : {"tint", "0.250", "0.500", "0.750"}) {
        EXPECT_NE(text.find(value), std::string::npos) << value << " in " << text;
    }
}

TEST(kzDebugVarRows, ANodeBoundRowShowsTheLastTwoPathPartsAndTheValue) {
    kztest::ImGuiTestContext gui;
    _kzDebugVar<engine::Vec2> var("/scene/menu/panel#PlaceRel", engine::Vec2(0.25f, 0.75f), nullptr);
    _kzDebugVar<float> loose("speed", 1.5f, nullptr);
    const std::string text = gui.FrameText([&]() {
        ImGui::Columns(3);
        var.ImGui();
        loose.ImGui();
        ImGui::Columns(1);
    });
    EXPECT_NE(text.find("/menu/panel#PlaceRel"), std::string::npos);
    // Of the three path parts only "menu" and "panel" remain; a name without a path, such as
    // "speed", is shown whole.
    EXPECT_EQ(text.find("/scene/menu"), std::string::npos);
    EXPECT_NE(text.find("0.250"), std::string::npos);
    EXPECT_NE(text.find("0.750"), std::string::npos);
    EXPECT_NE(text.find("speed"), std::string::npos);
    EXPECT_NE(text.find("1.500"), std::string::npos);
}

}  // namespace

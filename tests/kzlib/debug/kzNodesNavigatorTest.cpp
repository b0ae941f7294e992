/*
 * Drives the node navigator through headless ImGui frames and reads back the drawn text. The
 * selection steers everything: it opens the tree down to the chosen node and decides whether an
 * editor appears, and clicking a row sets or clears it. The fixture puts a named branch with an
 * unnamed leaf into the game's scene and marks the texts as loaded, as the window draws nothing
 * while they are loading. Editor tests call _ShowEditor directly, which needs no selection.
 */
#include "kzlib/debug/kzNodesNavigator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Node.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/debug/ImGuiTestContext.h"
#include "tests/kzlib/debug/TestTexts.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::TestTexts;

class kzNodesNavigatorTest : public kztest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        // Loaded; a test that needs them otherwise says so.
        loc = std::make_unique<TestTexts>();
        // Without this state the window would stay empty, as the loading test shows.
        loc->_SetState(kzContent::LOADED);
        branch = engine::Node::create();
        branch->setName("branch");
        leaf = engine::Node::create();
        branch->addChild(leaf.get());
        // The scene holds the branch and the branch holds the leaf, so both can be reached from
        // the tree's root row.
        game->GetScene()->addChild(branch.get());
    }
    void TearDown() override {
        // Both references go before the game is torn down.
        branch.reset();
        leaf.reset();
        GameFixture::TearDown();
    }

    std::string Window() {
        // Every call draws a new frame, so a changed selection shows up in the next returned text.
        return gui.FrameText([this]() { navigator.Show(); });
    }

    kztest::ImGuiTestContext gui;
    std::unique_ptr<TestTexts> loc;
    kzNodesNavigator navigator;
    engine::RefPtr<engine::Node> branch;
    engine::RefPtr<engine::Node> leaf;
};

TEST_F(kzNodesNavigatorTest, TheTreeOpensDownToTheSelectedNode) {
    const std::string closed = Window();
    EXPECT_NE(closed.find("Press Left Shift to find the element below the cursor"), std::string::npos);
    EXPECT_NE(closed.find(kzNodesNavigator::_RowLabel(game->GetScene())), std::string::npos);
    // With nothing selected only the scene's own row is visible, and its children stay folded.
    EXPECT_EQ(closed.find("branch (Node)"), std::string::npos);
    EXPECT_NE(closed.find("No node selected"), std::string::npos);

    // The leaf lies two levels down, so both the scene and the branch have to open for its row to
    // be drawn.
    navigator.SetSelectedNode(leaf.get());
    const std::string open = Window();
    EXPECT_NE(open.find("branch (Node)"), std::string::npos);
    EXPECT_NE(open.find("<noname> (Node)"), std::string::npos);
    EXPECT_NE(open.find("Scale:1.0, Tag:-1"), std::string::npos);
    EXPECT_EQ(open.find("No node selected"), std::string::npos);
}

TEST_F(kzNodesNavigatorTest, NothingIsDrawnOrLoggedWhileTheTextsAreLoading) {
    testsupport::LogCapture capture;
    loc->_SetState(kzContent::LOADING);
    EXPECT_EQ(Window(), "");
    // A second frame makes sure that the silence is not limited to the first one.
    EXPECT_EQ(Window(), "");
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    loc->_SetState(kzContent::LOADED);
    EXPECT_NE(Window().find(kzNodesNavigator::_RowLabel(game->GetScene())), std::string::npos);
}

TEST_F(kzNodesNavigatorTest, AClickSelectsARowAndASecondClickDropsIt) {
    navigator._ClickRow(branch.get());
    EXPECT_EQ(navigator.GetSelectedNode(), branch.get());
    navigator._ClickRow(leaf.get());
    EXPECT_EQ(navigator.GetSelectedNode(), leaf.get());
    // Clicking the selected row again clears the selection, whereas a click on another row
    // replaced it.
    navigator._ClickRow(leaf.get());
    EXPECT_EQ(navigator.GetSelectedNode(), nullptr);
}

TEST_F(kzNodesNavigatorTest, TheSelectionIsHeldUntilReplaced) {
    engine::RefPtr<engine::Node> held = engine::Node::create();
    navigator.SetSelectedNode(held.get());
    // Taken while both the test and the navigator hold the node; replacing the selection must give
    // back exactly one reference.
    const unsigned count = held->getReferenceCount();
    navigator.SetSelectedNode(branch.get());
    EXPECT_EQ(held->getReferenceCount(), count - 1);
}

TEST_F(kzNodesNavigatorTest, DraggingThePositionInTheEditorMovesTheNode) {
    navigator.SetSelectedNode(branch.get());
    branch->setPosition(engine::Vec2(10, 20));
    // The editor's rows: the name, then the position's two fields.
    const ImGuiStyle& style = ImGui::GetStyle();
    float top = 0;
    gui.Frame([&]() {
        kztest::ImGuiTestContext::InFixedWindow([&]() {
            // Records where the editor's first row starts, because the mouse positions below are
            // derived from it.
            top = ImGui::GetCursorScreenPos().y;
            navigator._ShowEditor(branch.get());
        });
    });
    // One text line and one spacing lead past the name, and half a frame height reaches the middle
    // of the position row.
    const float y = top + ImGui::GetTextLineHeight() + style.ItemSpacing.y + ImGui::GetFrameHeight() / 2;
    // Ten pixels past the window's padding is inside the first of the two fields, which is x.
    const float x = style.WindowPadding.x + 10;
    // The mouse goes through hover, press and move in separate frames, since ImGui activates a
    // field on the press and measures the drag from there.
    gui.MouseAt(x, y, false);
    gui.Frame([&]() { kztest::ImGuiTestContext::InFixedWindow([&]() { navigator._ShowEditor(branch.get()); }); });
    gui.MouseAt(x, y, true);
    gui.Frame([&]() { kztest::ImGuiTestContext::InFixedWindow([&]() { navigator._ShowEditor(branch.get()); }); });
    gui.MouseAt(x + 30, y, true);
    gui.Frame([&]() { kztest::ImGuiTestContext::InFixedWindow([&]() { navigator._ShowEditor(branch.get()); }); });
    // Only the direction is checked, so the test does not depend on the drag speed; y must keep
    // its 20.
    EXPECT_GT(branch->getPosition().x, 10.0f);
    EXPECT_EQ(branch->getPosition().y, 20.0f);
}

TEST_F(kzNodesNavigatorTest, TheEditorOfALayoutableMenuShowsItsButtonLayerAndWhetherItIsActive) {
    engine::RefPtr<kzUILayoutableMenu> menu = kzUILayoutableMenu::create("popup menu");
    // A value other than zero, so that the printed layer must come from the menu.
    menu->layer = 3;
    menu->setEnabled(false);
    const std::string text = gui.FrameText([&]() { navigator._ShowEditor(menu.get()); });
    EXPECT_NE(text.find("Button Layer: 3"), std::string::npos) << text;
    EXPECT_NE(text.find("IsActive: 0"), std::string::npos) << text;
    menu->setEnabled(true);
    EXPECT_NE(gui.FrameText([&]() { navigator._ShowEditor(menu.get()); }).find("IsActive: 1"), std::string::npos);
}

TEST(kzNodesNavigatorLabels, RowsNameTheNodeAndItsClass) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    // The placeholder stands in for an empty name, and the class is shown without its namespace.
    EXPECT_EQ(kzNodesNavigator::_RowLabel(node.get()), "<noname> (Node)");
    node->setName("board");
    EXPECT_EQ(kzNodesNavigator::_RowLabel(node.get()), "board (Node)");
}

}  // namespace

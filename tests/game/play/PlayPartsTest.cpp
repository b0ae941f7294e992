/*
 * Checks the parts of the play screen one at a time: which element the top strip shows, how
 * instructions are fitted and faded, highlights, the input bar, the submenu, the level number and
 * some popups. Parts that need no screen are tested on their own, the top section with fake
 * elements that log its calls. The others use a PlayScreen, because layout, fades, touches and
 * popups depend on its size and on passing time. Rects are given as fractions of the screen, while
 * node positions are in pixels, hence the factor 800 in the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "game/model/Level.h"
#include "game/model/RC.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Highlighter.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/play/Instructions.h"
#include "game/play/LevelNumber.h"
#include "game/play/TooEasy.h"
#include "game/play/TopSection.h"
#include "game/play/TopSectionElement.h"
#include "game/play/ZoomPopup.h"
#include "game/progress/ZoomPopupData.h"
#include "game/progress/LevelStats.h"
#include "game/ui/UI.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayScreen;

// Pack B gives an ordinary level and pack A the tutorial, whose first level shows fewer buttons.
const char* const PACKS =
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n"
    R"({"id":"A","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_a","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";

// An element that records what the top section tells it.
class FakeElement : public TopSectionElement {
public:
    // The log is held by reference and shared by several elements, so it records the order of
    // calls across them and must outlive them all.
    FakeElement(std::vector<std::string>& log, std::string name, int priority, float height)
        : m_log(log), m_name(std::move(name)), m_priority(priority), m_height(height) {}

    void Show(const std::string& previous) override { m_log.push_back(m_name + " shown after '" + previous + "'"); }
    void Hide(const std::string& next) override { m_log.push_back(m_name + " hidden for '" + next + "'"); }
    // A fixed height whatever is offered, so the test knows which element sets the maximum.
    float ComputeMaxViewportHeight(float, float) override { return m_height; }
    void Layout(const engine::Rect&) override {}
    bool WantsToBeDisplayed() override { return wants; }
    int GetPriority() override { return m_priority; }

    // Set by the test between updates to make the element ask for the strip or give it up.
    bool wants = false;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    int m_priority;
    float m_height;
};

TEST(TopSection, TheHighestPriorityThatWantsIsShown) {
    std::vector<std::string> log;
    FakeElement hint(log, "hint", 5, 0);
    FakeElement errors(log, "show_errors", 4, 0.3f);
    FakeElement first(log, "first", 2, 0.1f);
    FakeElement second(log, "second", 2, 0);
    bool over = false;
    // Declared after the elements, whose addresses it is given, so it is destroyed before they
    // are.
    TopSection top;
    top.AddElement("hint", &hint);
    top.AddElement("show_errors", &errors);
    top.AddElement("first", &first);
    top.AddElement("second", &second);
    top.SetLevelOver([&over] { return over; });

    // The heights are 0, 0.3, 0.1 and 0, so the result comes from show_errors although nothing
    // wants to be shown yet.
    EXPECT_FLOAT_EQ(top.GetMaxViewportHeight(1, 0.6f), 0.3f) << "elements that do not want the strip count too";
    first.wants = second.wants = true;
    top.Update(0);
    EXPECT_EQ(top.GetCurrent().first, "first") << "a tie goes to the first registered";
    hint.wants = errors.wants = true;
    top.Update(0);
    EXPECT_EQ(top.GetCurrent().first, "hint");
    hint.wants = false;
    top.Update(0);
    // A finished level empties the strip even though show_errors still wants it; once the flag
    // drops, the same element comes back.
    over = true;
    top.Update(0);
    EXPECT_EQ(top.GetCurrent().second, nullptr);
    over = false;
    top.Update(0);
    top.Reset();
    top.Update(0);
    // At each change the old element is hidden before the new one is shown, and each is told the
    // other's name, or an empty one if there is none. The last two entries come from Reset and the
    // update after it: the same element is hidden and shown afresh. "second" never appears because
    // it keeps losing the tie.
    const std::vector<std::string> expected = {
        "first shown after ''",           "first hidden for 'hint'",       "hint shown after 'first'",
        "hint hidden for 'show_errors'",  "show_errors shown after 'hint'", "show_errors hidden for ''",
        "show_errors shown after ''",     "show_errors hidden for ''",     "show_errors shown after ''",
    };
    EXPECT_EQ(log, expected);
}

// A leading zero pads numbers below 10; longer numbers are not cut.
TEST(LevelNumber, TwoDigitsAtLeast) {
    EXPECT_EQ(LevelNumber::Format(7), "07");
    EXPECT_EQ(LevelNumber::Format(10), "10");
    EXPECT_EQ(LevelNumber::Format(123), "123");
}

TEST(TooEasy, TheFourthQuickLevelAsks) {
    TooEasy tooEasy;
    LevelStats quick;
    // The two times lie on either side of the limit for a quick level, one second less and one
    // second more than 120.
    quick.time = 119;
    LevelStats slow;
    slow.time = 121;
    // Each pass adds one to the count: only the first of its three calls is both quick and outside
    // the tutorial. The slow level in between does not set the count back, so after three passes
    // it is 3 and there is still no popup.
    for (int i = 0; i < 3; ++i) {
        tooEasy.LevelCompleted(false, quick);
        tooEasy.LevelCompleted(false, slow);
        tooEasy.LevelCompleted(true, quick);
        EXPECT_EQ(tooEasy.WantPopup(), nullptr);
    }
    EXPECT_EQ(tooEasy.GetQuickCompletions(), 3) << "slow and tutorial levels do not count";
    tooEasy.LevelCompleted(false, quick);
    // Asking also uses up the count: it drops to 0 with the popup handed out, so asking again
    // gives null until enough quick levels have been finished anew.
    kzUIPopup* popup = tooEasy.WantPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->params.name, "too_easy");
    EXPECT_EQ(tooEasy.GetQuickCompletions(), 0);
    EXPECT_EQ(tooEasy.WantPopup(), nullptr);
    delete popup;  // never opened: the caller's to free
}

class PlayParts : public ::testing::Test {
protected:
    PlayScreen screen{PACKS};
};

TEST_F(PlayParts, InstructionsShrinkUntilTheyFit) {
    // There is no space in the 400 letters, so the text must be broken inside a word to keep to
    // the width.
    const std::string text(400, 'w');
    std::vector<InstructionsItem> items{{"A long text " + text, nullptr}, {"and another " + text, nullptr}};
    Instructions box;
    box.SetItems(items);
    const engine::Rect rect(0.2f, 0.8f, 0.5f, 0.1f);
    const float used = box.Layout(rect);
    EXPECT_GT(used, 0.01f);
    EXPECT_LE(used, rect.size.height);
    const float fullScale = kzUIPopup::ScaleDependingOnFontAndAspectRatio(1.0f);
    for (engine::Node* node : box.GetNodes()) {
        EXPECT_LT(node->getScale(), fullScale) << "shrunk";
        // The box is half of the 800 pixels wide and text may take 95% of that, 380 pixels; the
        // extra 1 allows for rounding.
        EXPECT_LE(node->getContentSize().width * node->getScale(), 0.95f * 0.5f * 800 + 1) << "wrapped";
    }
    // The text is centred in the rect: 0.2 + 0.5 / 2 = 0.45 of the width, or 360 pixels.
    EXPECT_FLOAT_EQ(box.GetNodes()[0]->getPositionX(), 0.45f * 800);
}

TEST_F(PlayParts, InstructionsNeverLoop) {
    std::vector<InstructionsItem> items{{"text", nullptr}};
    Instructions box;
    box.SetItems(items);
    // Capturing starts after SetItems, and the whole log is compared, so the failed layout must
    // report its error exactly once.
    testsupport::LogCapture log;
    EXPECT_EQ(box.Layout(engine::Rect(0, 0.5f, 1, 0.005f)), 0) << "lower than the top margin";
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: will never work!"});
    EXPECT_EQ(box.Layout(engine::Rect(0, 0.5f, 1, -0.2f)), 0);
    Instructions empty;
    EXPECT_EQ(empty.Layout(engine::Rect(0, 0.5f, 1, 0.2f)), 0);
    // Index 0 does not exist in an empty box, and the call has to cope with that.
    empty.Activate(0, false);
    // Just above the margin: the passes stop and the text overflows.
    EXPECT_GT(box.Layout(engine::Rect(0, 0.5f, 1, 0.0101f)), 0.0101f);
}

TEST_F(PlayParts, RepeatedSlowFadesDoNotDrift) {
    GMGame& game = screen.Start("B", 0);
    std::vector<InstructionsItem> items{{"one", nullptr}, {"two", nullptr}};
    Instructions box;
    // The fades need passing frames, so the nodes go under the running game; the layout tests
    // above do without a parent.
    box.SetParent(&game);
    box.SetItems(items);
    box.Layout(engine::Rect(0, 0.5f, 1, 0.4f));
    // The resting height set by Layout, read before a fade can move the node.
    const float y = box.GetNodes()[1]->getPositionY();
    // Each fade is cut off after 10 frames and started again. A move worked out from the node's
    // current place instead of its resting place would add a little offset at each restart, and
    // the height after two seconds would differ from y.
    box.Activate(0, false);
    screen.Frames(10);
    box.Activate(0, false);
    screen.Frames(10);
    box.DeActivate(0, true);
    box.Activate(0, false);
    screen.Seconds(2);
    EXPECT_FLOAT_EQ(box.GetNodes()[1]->getPositionY(), y);
    EXPECT_EQ(box.GetNodes()[1]->getOpacity(), 255);
    box.DeActivate(0, true);
    screen.Seconds(0.3f);
    EXPECT_EQ(box.GetNodes()[0]->getOpacity(), 0);
    EXPECT_EQ(box.GetNodes().size(), 2u) << "faded out, still there";
    box.Clear();
}

TEST_F(PlayParts, HighlightsCoverTheirLineAndStopOnce) {
    GMGame& game = screen.Start("B", 0);
    Highlighter highlighter;
    FullGrid* grid = game.GetGrid();
    highlighter.HighlightCell(grid, Coords{1, 1}, HL_HELPER);
    // An invalid cell adds no sprite, which is why three calls leave two sprites and the row's
    // glow has index 1.
    highlighter.HighlightCell(grid, Coords::Invalid, HL_ERROR);
    RC& row = game.GetLevel()->GetRCs()[0];
    highlighter.HighlightRC(grid, row, HL_ERROR);
    ASSERT_EQ(highlighter.GetSprites().size(), 2u);
    // The counted reference keeps the sprite alive after it leaves the list and its parent, so it
    // can still be examined at the end.
    const engine::RefPtr<engine::Sprite> glow = highlighter.GetSprites()[1];
    EXPECT_EQ(glow->getColor(), engine::Color3B(255, 63, 0));
    EXPECT_EQ(glow->getTag(), Highlighter::TAG);
    // The list is emptied at once while the sprite goes on fading in the scene. The second Stop
    // therefore finds nothing to do and must not disturb the fade.
    highlighter.Stop();
    EXPECT_TRUE(highlighter.GetSprites().empty());
    highlighter.Stop();
    screen.Seconds(0.3f);
    EXPECT_EQ(glow->getParent(), nullptr) << "faded out and removed";
}

TEST_F(PlayParts, TheBarOffersWhatTheLevelNeeds) {
    GMGame& game = screen.Start("B", 0);
    InputBarNode* bar = game.GetInput().GetBar();
    bar->SetNbActiveItems(2, false);
    int visible = 0;
    for (const InputBarItem& item : bar->GetItems()) {
        visible += item.button->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 2);
    bar->SetNbActiveItems(-1, true);
    EXPECT_TRUE(bar->GetItem(CT_NOT_BLOCK)->countLabel->isVisible()) << "the mark help with indicator help";
    game.GetInput().Highlight(CT_BLOCK);
    // The highlight sprite is a child of the button it marks, so its parent tells which type is
    // highlighted.
    EXPECT_EQ(bar->GetHighlightSprite()->getParent(), bar->GetItem(CT_BLOCK)->button);
    game.GetInput().Highlight(CT_LIGHT);
    EXPECT_EQ(bar->GetHighlightedType(), CT_NONE) << "the selected type is no highlight";
    game.GetInput().Highlight(CT_NOT_LIGHT);
    bar->Press(CT_NOT_LIGHT);
    EXPECT_EQ(game.GetInput().highlightedType, CT_NONE) << "selecting the highlighted type clears it";
}

TEST_F(PlayParts, HoldingABarButtonShowsItsTooltip) {
    GMGame& game = screen.Start("B", 0);
    InputBarNode* bar = game.GetInput().GetBar();
    bar->SetNbActiveItems(-1, false);
    InputBarItem* noBlock = bar->GetItem(CT_NOT_BLOCK);
    // The middle of the button, turned from its own coordinates into the world coordinates that
    // touches use.
    const engine::Vec2 point = noBlock->button->convertToWorldSpace(
        engine::Vec2(noBlock->button->getContentSize().width / 2, noBlock->button->getContentSize().height / 2));
    // The finger's id must be the same here and in touchEnd, or the release would not belong to
    // this touch. The 0.3 seconds in between are enough for the press to count as holding.
    screen.headless.touchBegin(7, point.x, point.y);
    screen.Seconds(0.3f);
    EXPECT_EQ(bar->GetShownRemoveButton(), CT_NOT_BLOCK);
    EXPECT_EQ(bar->GetTooltipType(), CT_NOT_BLOCK);
    EXPECT_EQ(bar->GetMarkTooltip()->getString(), kzLoc::GetText("tooltip_noblock"));
    screen.headless.touchEnd(7, point.x, point.y);
    screen.Frames(3);
    EXPECT_EQ(bar->GetShownRemoveButton(), CT_NONE) << "gone once no finger is down";
    // With the flag set, a type that has a removal text gets it; CT_LIGHT keeps its ordinary one.
    EXPECT_EQ(InputBarNode::TooltipTextId(CT_NOT_BLOCK, true), std::string("tooltip_removenoblock"));
    EXPECT_EQ(InputBarNode::TooltipTextId(CT_LIGHT, true), std::string("tooltip_light"));
}

TEST_F(PlayParts, TheSubmenuRowsAndWhatTheySend) {
    GMGame& game = screen.Start("B", 0);
    game.GetInGameMenu().OpenSubMenu();
    screen.Frames(2);
    kzUIPopup* popup = kzUIPopup::FindOpenedPopupByName("igm");
    ASSERT_NE(popup, nullptr);
    auto* menu = dynamic_cast<kzUILayoutableMenu*>(kzScenix::GetNodeByNames(popup->GetMainNode(), {"igm_sm"}));
    // If the lookup by name gives nothing of the right type, the whole tree under the popup is
    // searched for the same name.
    if (menu == nullptr) {
        menu = dynamic_cast<kzUILayoutableMenu*>(
            kzScenix::Enumerate(popup->GetMainNode(), [](engine::Node* n) { return n->getName() == "igm_sm"; }));
    }
    ASSERT_NE(menu, nullptr);
    // Must match the number of texts below, which are indexed once for each child.
    ASSERT_EQ(menu->getChildrenCount(), 7u);
    const char* const texts[] = {"resume", "retry", "savelevelstate", "restorelevelstate", "howtoplay", "settings", "backtomenu"};
    size_t i = 0;
    for (engine::Node* child : menu->getChildren()) {
        auto* label = dynamic_cast<kzLabel*>(child->getChildByTag(UI::ROW_TEXT_TAG));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), kzLoc::GetText(texts[i++]));
    }
    testsupport::LogCapture log;
    auto row = [menu](size_t index) { return dynamic_cast<kzUILayoutableMenuItemSprite*>(menu->getChildren()[index]); };
    // The rows are read from the menu at each press, so the submenu has to stay open until the
    // end; "resume", which closes it, is pressed last. Some rows are checked by the message they
    // log, others by the popup they open.
    row(1)->activate();
    EXPECT_TRUE(log.contains("UI Message: submenu:retry"));
    row(4)->activate();
    kzUIPopup* howToPlay = kzUIPopup::FindOpenedPopupByName("howtoplay");
    ASSERT_NE(howToPlay, nullptr);
    howToPlay->Close(true);
    row(5)->activate();
    EXPECT_NE(kzUIPopup::FindOpenedPopupByName("settings"), nullptr);
    row(6)->activate();
    EXPECT_TRUE(log.contains("UI Message: submenu:back_to_menu"));
    row(0)->activate();
    EXPECT_FALSE(game.GetInGameMenu().IsSubMenuOpen()) << "resume closes it";
}

TEST_F(PlayParts, ListRowsAlternateTheirTint) {
    kzUILayoutableMenu* menu = kzUILayoutableMenu::create();
    // The tint alternates from call to call, so the order of the four checks matters. After dark,
    // black, dark the next would be black; passing true for the first row makes it dark instead.
    const auto tint = [menu](bool first) {
        return UI::CreateButton(menu, "play", "row", [] {}, first, BUTTON, false)->getNormalImage()->getColor();
    };
    EXPECT_EQ(tint(true), engine::Color3B(28, 27, 23));
    EXPECT_EQ(tint(false), engine::Color3B(0, 0, 0));
    EXPECT_EQ(tint(false), engine::Color3B(28, 27, 23));
    EXPECT_EQ(tint(true), engine::Color3B(28, 27, 23)) << "a new list starts dark again";
    testsupport::LogCapture log;
    // An icon button has no text label, so setting a text must end in a log line and not in a
    // crash.
    UI::SetText(UI::CreateButtonIcon(menu, "button_menu", [] {}, BUTTON), "x");
    EXPECT_TRUE(log.contains("could not find label"));
}

TEST_F(PlayParts, TheMenuShowsTheButtonsOfTheLevel) {
    GMGame& game = screen.Start("A", 0);
    InGameMenu& menu = game.GetInGameMenu();
    screen.Seconds(1);
    EXPECT_EQ(menu.GetState(), InGameMenu::MENU_BUTTON_ONLY) << "the first tutorial levels";
    EXPECT_TRUE(menu.GetMenuButton()->isVisible());
    EXPECT_FALSE(menu.GetUndoButton()->isVisible());
    EXPECT_FALSE(menu.GetHintButton()->isVisible());
    menu.OpenSubMenu();
    // Checked without running a frame: the submenu must close and the buttons appear within the
    // call itself.
    menu.SetState(InGameMenu::ALL_BUTTONS, false, 0);
    EXPECT_FALSE(menu.IsSubMenuOpen()) << "a state change closes the submenu";
    EXPECT_TRUE(menu.GetUndoButton()->isVisible());
    // In a narrow layout the undo button moves below the menu button, and since y grows upwards
    // its value is smaller. At full width both share one row and the same y.
    menu.Layout(0.3f, true);
    EXPECT_LT(menu.GetUndoButton()->getPositionY(), menu.GetMenuButton()->getPositionY()) << "a second row";
    menu.Layout(1.0f, false);
    EXPECT_EQ(menu.GetUndoButton()->getPositionY(), menu.GetMenuButton()->getPositionY());
}

TEST_F(PlayParts, TheLevelNumberComesInSlowlyAtTheStartThenQuickly) {
    GMGame& game = screen.Start("B", 0);
    LevelNumber& number = game.GetLevelNumber();
    ASSERT_NE(number.GetLabel(), nullptr);
    // Level ids count from 0 while the number shown counts from 1.
    EXPECT_EQ(number.GetLabel()->getString(), "01");
    // Emptying the strip makes the number come in as it does at a level start, so the times below
    // count from here: still invisible after 0.9 seconds, fully visible after 2.1.
    game.GetTopSection().Reset();
    screen.Frames(1);
    ASSERT_TRUE(number.IsShown());
    screen.Seconds(0.9f);
    EXPECT_EQ(number.GetLabel()->getOpacity(), 0) << "a second's wait after a level start";
    screen.Seconds(1.2f);
    EXPECT_EQ(number.GetLabel()->getOpacity(), 255);
    screen.SetBoard("*?*? ???? ???? ????");
    // The hint takes the strip from the number, and the second press gives it back. This time the
    // number follows another element and is fully visible within 0.15 seconds, without the long
    // wait.
    ASSERT_TRUE(screen.Send("hint"));
    screen.Frames(1);
    EXPECT_FALSE(number.IsShown());
    ASSERT_TRUE(screen.Send("hint"));
    screen.Seconds(0.15f);
    EXPECT_TRUE(number.IsShown());
    EXPECT_EQ(number.GetLabel()->getOpacity(), 255) << "back within a tenth of a second";
}

TEST_F(PlayParts, TheZoomPopupShowsBothGestures) {
    kzUIPopup* popup = ZoomPopup::Popup(true);
    EXPECT_EQ(popup->params.name, "zoom");
    EXPECT_EQ(popup->params.buttons.size(), kzUIPopupButtons::Ok.size());
    ASSERT_NE(popup->params.additionalNode, nullptr);
    EXPECT_EQ(popup->params.additionalNode->getChildrenCount(), 3u) << "the swipe and two pinch pictures";
    popup->Open();
    screen.Seconds(0.5f);
    popup->Close(true);
    kzUIPopup* bare = ZoomPopup::Popup(false);
    EXPECT_TRUE(bare->params.buttons.empty());
    // Opened and closed although nothing more is checked, because a popup that was never opened
    // stays the caller's to free.
    bare->Open();
    bare->Close(true);
    ZoomPopupData data;
    data.shownThisRun = true;
    data.Clear();
    EXPECT_FALSE(data.shownThisRun);
}

}  // namespace

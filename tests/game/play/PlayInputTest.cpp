/*
 * Plays the board's touch input on a running play screen: taps, drags, a second finger, popups and
 * the submenu. Most tests start a level of pack "B", choose a type with Select, touch cells, then
 * compare the board text or the last undo group. The stroke ties them together: it starts at an
 * anchor cell, may spread along its row or column, and ends as one undo step. Later tests cover
 * the level's entrance, its end and the bar's buttons, and the last calls the stroke rule without
 * a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/InputBarNode.h"
#include "game/play/EOLAnim.h"
#include "game/play/GridItem.h"
#include "game/play/RayNode.h"
#include "game/play/Stroke.h"
#include "game/ui/UI.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"
#include "kzlib/ui/kzLabel.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

// Pack "B": a plain 4 x 4 level, then one with a planet in its top-right corner.
const char* const PACKS =
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.0 .*X. ..*X X..*"}],"name":"pack_b","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";

// No level is started here: a test picks level 0 or 1 itself, and does so before the helpers,
// which go through the running game.
class PlayInput : public ::testing::Test {
protected:
    void Select(CType type) { screen.Game().GetInput().GetBar()->Press(type); }
    // The moves of the latest undo step, each a cell's coordinates and what it held before.
    std::vector<UndoMove> LastUndoGroup() { return screen.Game().GetUndo().GetLastMove(); }

    PlayScreen screen{PACKS};
};

// The letters combine: 'l' says not a light, 'b' not a block, and '.' both at once. So 'l' on 'b'
// gives '.', and 'l' on '.' takes one mark off and leaves 'b'. Tapping a cell with what it already
// holds clears it, and a placed light or block is cleared by any type.
struct TapCase {
    CType selected;
    CType before;
    CType after;
};

// A tap is a stroke of its anchor alone: every selected type on every kind of cell.
const TapCase TAPS[] = {
    {'*', '?', '*'}, {'*', '*', '?'}, {'*', 'X', '?'}, {'*', 'l', '*'}, {'*', 'b', '*'}, {'*', '.', '*'},
    {'X', '?', 'X'}, {'X', '*', '?'}, {'X', 'X', '?'}, {'X', 'l', 'X'}, {'X', 'b', 'X'}, {'X', '.', 'X'},
    {'l', '?', 'l'}, {'l', '*', '?'}, {'l', 'X', '?'}, {'l', 'l', '?'}, {'l', 'b', '.'}, {'l', '.', 'b'},
    {'b', '?', 'b'}, {'b', '*', '?'}, {'b', 'X', '?'}, {'b', 'l', '.'}, {'b', 'b', '?'}, {'b', '.', 'l'},
    {'.', '?', '.'}, {'.', '*', '?'}, {'.', 'X', '?'}, {'.', 'l', '.'}, {'.', 'b', '.'}, {'.', '.', '?'},
};

TEST_F(PlayInput, EveryTypeOnEveryCell) {
    GMGame& game = screen.Start("B", 1);
    ASSERT_EQ(game.GetState(), GMGame::GS_PLAYING);
    Cell* cell = game.GetLevel()->GetCell(2, 2);
    for (const TapCase& tap : TAPS) {
        SCOPED_TRACE(std::string("tap ") + static_cast<char>(tap.selected) + " on " + static_cast<char>(tap.before));
        // The state is written straight into the cell, so LevelChanged has to follow for the game
        // to take it in before the tap.
        cell->current = tap.before;
        game.LevelChanged();
        Select(tap.selected);
        screen.Tap(2, 2);
        EXPECT_EQ(cell->current, tap.after);
        ASSERT_TRUE(screen.Send("undo"));
        EXPECT_EQ(cell->current, tap.before) << "undo gives the cell back";
    }
    for (CType type : {CT_LIGHT, CT_BLOCK, CT_NOT_LIGHT, CT_NOT_BLOCK, CT_EMPTY}) {
        Select(type);
        screen.Tap(3, 0);
        EXPECT_EQ(game.GetLevel()->GetCell(3, 0)->current, '0') << "a planet is never painted";
        // The last group may be empty or belong to an earlier tap; it just must not hold a move on
        // the planet's cell.
        EXPECT_TRUE(LastUndoGroup().empty() || LastUndoGroup().front().coords != Coords({3, 0}));
    }
}

TEST_F(PlayInput, TheSecondaryButtonInvertsTheType) {
    GMGame& game = screen.Start("B", 0);
    Select(CT_LIGHT);
    screen.Tap(1, 1, 1);
    EXPECT_EQ(game.GetLevel()->GetCell(1, 1)->current, CT_NOT_LIGHT);
    Select(CT_BLOCK);
    screen.Tap(2, 1, 1);
    EXPECT_EQ(game.GetLevel()->GetCell(2, 1)->current, CT_NOT_BLOCK);
    // Inverting goes both ways between a piece and its mark. CT_EMPTY has no opposite and gives
    // itself.
    EXPECT_EQ(Input::Inverted(CT_NOT_BLOCK), CT_BLOCK);
    EXPECT_EQ(Input::Inverted(CT_NOT_LIGHT), CT_LIGHT);
    EXPECT_EQ(Input::Inverted(CT_EMPTY), CT_EMPTY);
}

TEST_F(PlayInput, AMarkDragPaintsUndecidedCellsAsOneUndoStep) {
    screen.Start("B", 0);
    screen.SetBoard("??b* ???? ???? ????");
    Select(CT_NOT_LIGHT);
    // The undecided cells become 'l', the 'b' gains the second mark and turns into '.', and the
    // light is passed over unchanged. An unchanged cell adds no move, so four touched cells give a
    // group of three.
    screen.Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(screen.Board(), "ll.* ???? ???? ????");
    const std::vector<UndoMove> group = LastUndoGroup();
    ASSERT_EQ(group.size(), 3u);
    // Moves stand in the order the stroke reached the cells and hold the earlier content, which is
    // why the third says 'b' and not '?'.
    EXPECT_EQ(group[0], (UndoMove{{0, 0}, '?'}));
    EXPECT_EQ(group[2], (UndoMove{{2, 0}, 'b'}));
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(screen.Board(), "??b* ???? ???? ????");
}

TEST_F(PlayInput, CellsTheFingerLeavesGetTheirTypeBack) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_BLOCK);
    // Press and MoveTo are used without a release, because the board is checked while the finger
    // is still down.
    screen.Press(0, 1);
    // The finger goes from column 0 to column 3 in one move, and the cells between must be painted
    // too.
    screen.MoveTo(3, 1);
    EXPECT_EQ(screen.Board(), "???? bbbb ???? ????");
    // Back at column 1, columns 2 and 3 return to '?'. The undo group must then hold the two cells
    // still painted, not the four once reached.
    screen.MoveTo(1, 1);
    EXPECT_EQ(screen.Board(), "???? bb?? ???? ????");
    screen.Release();
    EXPECT_EQ(LastUndoGroup().size(), 2u);
}

TEST_F(PlayInput, StrokesFollowTheAnchorsRowOrColumn) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_EMPTY);
    // Equal steps across and down count as a move along the row: ending at (2, 2) paints columns 0
    // to 2 of row 0, and nothing in rows 1 and 2.
    screen.Drag({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(screen.Board(), "...? ???? ???? ????") << "a diagonal paints along the anchor's row";
    screen.Drag({{3, 1}, {3, 2}, {3, 3}});
    EXPECT_EQ(screen.Board(), "...? ???. ???. ???.") << "along a column";
}

TEST_F(PlayInput, AStrokeFromItsOwnMarkOnlyClearsTheAnchor) {
    screen.Start("B", 0);
    screen.SetBoard("l??? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    // The anchor already holds 'l', so the stroke clears it. Clearing does not spread, and the
    // cells passed over are not painted with 'l' either.
    screen.Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(screen.Board(), "???? ???? ???? ????");
}

TEST_F(PlayInput, LightsAndBlocksChangeTheTouchedCellAlone) {
    screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_LIGHT);
    // Unlike a mark, a light stays at the anchor however far the finger goes.
    screen.Drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(screen.Board(), "*??? ???? ???? ????");
}

TEST_F(PlayInput, TheBarCountsFollowTheBoard) {
    GMGame& game = screen.Start("B", 0);
    InputBarNode* bar = game.GetInput().GetBar();
    ASSERT_NE(bar, nullptr);
    // Reads the label itself, so the comparison is with the text on screen and not with a count
    // kept elsewhere.
    const auto count = [bar](CType type) { return bar->GetItem(type)->countLabel->getString(); };
    Select(CT_LIGHT);
    screen.Tap(0, 0);
    screen.Tap(1, 1);
    Select(CT_BLOCK);
    screen.Tap(1, 0);
    EXPECT_EQ(count(CT_LIGHT), "2");
    EXPECT_EQ(count(CT_BLOCK), "1");
    // The target comes from the level, which has one light in each of its four rows.
    EXPECT_EQ(bar->GetItem(CT_LIGHT)->targetLabel->getString(), "/4");
    ASSERT_TRUE(screen.Send("undo"));
    EXPECT_EQ(count(CT_BLOCK), "0") << "undo refreshes the counts";
    // The checkpoint holds two lights and no block. The two blocks tapped after it must vanish
    // from the count on loading, while the lights stay at 2.
    ASSERT_TRUE(screen.Send("submenu:save_level_state"));
    screen.Tap(2, 2);
    screen.Tap(3, 3);
    EXPECT_EQ(count(CT_BLOCK), "2");
    ASSERT_TRUE(screen.Send("submenu:load_level_state"));
    EXPECT_EQ(count(CT_BLOCK), "0") << "and so does the checkpoint";
    EXPECT_EQ(count(CT_LIGHT), "2");
}

// Below the target, as with 4 of 5, the colour depends on the type; reaching it and going over it
// each bring another colour, red for 6 of 5.
TEST_F(PlayInput, CountColoursAgainstTheTarget) {
    EXPECT_EQ(InputBarNode::CountColor(CT_LIGHT, 4, 5), engine::Color3B(128, 107, 0));
    EXPECT_EQ(InputBarNode::CountColor(CT_BLOCK, 4, 5), engine::Color3B(116, 113, 108));
    EXPECT_EQ(InputBarNode::CountColor(CT_LIGHT, 5, 5), engine::Color3B(50, 107, 192));
    EXPECT_EQ(InputBarNode::CountColor(CT_BLOCK, 6, 5), engine::Color3B(255, 0, 0));
}

TEST_F(PlayInput, ASecondFingerEndsTheStroke) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Press(0, 0);
    screen.MoveTo(2, 0);
    const engine::Vec2 other = screen.CellPoint(3, 3);
    // A second touch under its own id, 99, while the first finger is still on the board.
    screen.headless.touchBegin(99, other.x, other.y);
    screen.Frames(2);
    // The first finger has not been lifted, so it is the second touch that must have ended the
    // stroke.
    EXPECT_FALSE(game.GetInput().held);
    EXPECT_EQ(LastUndoGroup().size(), 3u) << "the stroke so far is one undo step";
    screen.headless.touchEnd(99, other.x, other.y);
    screen.Release();
}

// A stroke ended by a second finger or by a popup stays ended: the finger left on the board
// paints nothing more, whichever finger lifts first, and the stroke is one undo step.
TEST_F(PlayInput, AnEndedStrokeNeverResumes) {
    // The first two say when the second finger lifts compared with the one that drew the stroke;
    // in the third there is no second finger.
    enum Interruption { SECOND_FINGER_LIFTS_LAST, SECOND_FINGER_LIFTS_FIRST, POPUP };
    struct Case {
        const char* name;
        CType type;
        std::vector<Coords> path;
        Interruption interruption;
        const char* board;
    };
    const Case cases[] = {
        {"a light, the first finger lifting first", CT_LIGHT, {{1, 1}}, SECOND_FINGER_LIFTS_LAST, "???? ?*?? ???? ????"},
        {"a light, the second finger lifting first", CT_LIGHT, {{1, 1}}, SECOND_FINGER_LIFTS_FIRST, "???? ?*?? ???? ????"},
        {"a drag of marks", CT_NOT_LIGHT, {{0, 2}, {1, 2}, {2, 2}}, SECOND_FINGER_LIFTS_FIRST, "???? ???? lll? ????"},
        {"a light under a popup", CT_LIGHT, {{2, 3}}, POPUP, "???? ???? ???? ??*?"},
    };
    // The second finger goes to (3, 0), a cell in no case's path, so anything painted there would
    // show up in the board comparison. The point is worked out once, since all cases share one
    // game.
    const engine::Vec2 other = screen.Start("B", 0).GetGrid()->GetCellCenter(engine::Vec2(3, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.SetBoard("???? ???? ???? ????");
        Select(c.type);
        screen.Press(c.path.front().x, c.path.front().y);
        for (size_t i = 1; i < c.path.size(); ++i) {
            screen.MoveTo(c.path[i].x, c.path[i].y);
        }
        if (c.interruption == POPUP) {
            kzUIPopup* popup = kzUIPopup::Create("interruption")->Open();
            screen.Frames(2);
            // The finger that drew the light is still down when the popup closes, so the frames
            // after it give the stroke a chance to resume wrongly.
            popup->Close(true);
            screen.Frames(2);
        } else {
            screen.headless.touchBegin(99, other.x, other.y);
            screen.Frames(2);
            if (c.interruption == SECOND_FINGER_LIFTS_FIRST) {
                screen.headless.touchEnd(99, other.x, other.y);
                // These frames run with the first finger alone on the board, the moment at which
                // an ended stroke could be taken up again.
                screen.Frames(3);
            }
        }
        screen.Release();
        // Also sent when touch 99 has already ended or, with the popup, never began; it must
        // change nothing.
        screen.headless.touchEnd(99, other.x, other.y);
        screen.Frames(3);
        EXPECT_EQ(screen.Board(), c.board);
        ASSERT_TRUE(screen.Send("undo"));
        EXPECT_EQ(screen.Board(), "???? ???? ???? ????") << "one undo step takes the whole stroke back";
    }
}

TEST_F(PlayInput, OpeningTheSubmenuMidStrokeKeepsItsUndoStep) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard("???? ???? ???? ????");
    Select(CT_NOT_LIGHT);
    screen.Press(0, 2);
    screen.MoveTo(2, 2);
    // The submenu opens with the finger still down, and the release comes while it is open. The
    // three marks must survive that and the resume as a single undo step, neither lost nor split.
    ASSERT_TRUE(screen.Send("kzgame:back"));
    ASSERT_TRUE(game.GetInGameMenu().IsSubMenuOpen());
    screen.Release();
    ASSERT_TRUE(screen.Send("submenu:resume"));
    screen.Frames(3);
    EXPECT_EQ(screen.Board(), "???? ???? lll? ????");
    EXPECT_EQ(LastUndoGroup().size(), 3u);
}

TEST_F(PlayInput, PaintingAMarkShowsHiddenMarksOfItsKind) {
    GMGame& game = screen.Start("B", 0);
    // Passing true hides the marks of that kind.
    game.GetGrid()->SetRemoveIndicators(CT_NOT_BLOCK, true);
    game.GetGrid()->SetRemoveIndicators(CT_NOT_LIGHT, true);
    Select(CT_NOT_BLOCK);
    screen.Tap(1, 2);
    EXPECT_FALSE(game.GetGrid()->GetRemoveIndicators(CT_NOT_BLOCK));
    EXPECT_TRUE(game.GetGrid()->GetRemoveIndicators(CT_NOT_LIGHT));
    // An empty cell stands for both marks, so painting one also brings back the kind that the 'b'
    // stroke left hidden.
    Select(CT_EMPTY);
    screen.Tap(2, 2);
    EXPECT_FALSE(game.GetGrid()->GetRemoveIndicators(CT_NOT_LIGHT));
}

// While the level comes in, the board takes no touch; it takes them once the whole level shows
// and the bar's buttons are in place, so that at no moment does a tap on the block button go
// unheard while a tap on a cell counts: never a light with the block chosen.
TEST_F(PlayInput, TheBoardTakesTouchesOnlyOnceTheBarDoes) {
    // Guards against an empty pass: if the board never answered, the cell would stay CT_UNKNOWN
    // and every check in the loop would hold.
    bool bothSeen = false;
    // Each delay begins the level anew and probes another moment of its entrance, from before the
    // bar answers to after the board does.
    for (const float delay : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.6f}) {
        SCOPED_TRACE(delay);
        GMGame& game = screen.Begin("B", 0);
        // The block button's place in the laid-out bar, wherever its entrance has it now.
        const InputBarItem* block = game.GetInput().GetBar()->GetItem(CT_BLOCK);
        const engine::Vec2 button = block->button->getParent()->convertToWorldSpace(block->basePosition);
        screen.Seconds(delay);
        screen.headless.touchBegin(50, button.x, button.y);
        screen.Frames(1);
        screen.headless.touchEnd(50, button.x, button.y);
        screen.Frames(2);
        const bool blockChosen = game.GetInput().selectedType == CT_BLOCK;
        // The cell may stay undecided at any delay, whether or not the button was heard. Once it
        // does change, the block must have been chosen first.
        screen.Tap(1, 1);
        const CType cell = game.GetLevel()->GetCell(1, 1)->current;
        EXPECT_NE(cell, CT_LIGHT) << "a light placed with the block button tapped";
        EXPECT_TRUE(cell == CT_UNKNOWN || blockChosen) << "the board answered before the bar";
        bothSeen = bothSeen || cell == CT_BLOCK;
    }
    EXPECT_TRUE(bothSeen) << "the level never took a touch";
}

// A level solved before its rays come out ends with them hidden: the rays go with the board.
TEST_F(PlayInput, ALevelSolvedBeforeItsRaysAppearTakesThemAway) {
    GMGame& game = screen.Begin("B", 1);
    // This is the level's own solution, set while the level is still coming in, so it is complete
    // before its rays have appeared.
    screen.SetBoard("*X.0 .*X. ..*X X..*");
    screen.Seconds(0.6f);
    ASSERT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
    // Two seconds beyond the animation give the game time to reach its end screen; the rays are
    // checked in that final state.
    screen.Seconds(EOLAnim::TOTAL_LENGTH + 2.0f);
    ASSERT_EQ(game.GetState(), GMGame::GS_EOL_SCREEN);
    std::vector<GridItem*> items;
    game.GetGrid()->GetItems().GetItems(items);
    for (GridItem* item : items) {
        for (RayNode* ray : item->_rays) {
            // A slot of _rays may hold null, which counts as no ray to see.
            EXPECT_TRUE(ray == nullptr || ray->IsForceHidden());
        }
    }
}

// The bar's buttons are the game's icon buttons: a press shrinks the icon and shows its pressed
// picture, as every other button does.
TEST_F(PlayInput, TheBarsButtonsAnswerAPressAsEveryButton) {
    GMGame& game = screen.Start("B", 0);
    for (CType type : {CT_BLOCK, CT_NOT_LIGHT}) {
        kzUILayoutableMenuItemSprite* button = game.GetInput().GetBar()->GetItem(type)->button;
        // Both the button's name and its icon's name are built from the type's sprite name, and
        // the lookup below relies on that form.
        const std::string name = "button_" + GridItem::SpriteNameFromType(type, true);
        EXPECT_EQ(button->getName(), "UI:CBI " + name);
        engine::Node* icon = button->getChildByName("button_node " + name);
        ASSERT_NE(icon, nullptr) << name;
        // Touches are given in world coordinates, so the button's local centre is converted first.
        const engine::Vec2 centre = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        screen.headless.touchBegin(60, centre.x, centre.y);
        // The finger stays down for 0.2 s so that the shrink to 0.8 and the change of picture are
        // finished when they are read.
        screen.Seconds(0.2f);
        EXPECT_FLOAT_EQ(icon->getChildByTag(UI::ICON_NORMAL_TAG)->getScale(), 0.8f) << name;
        EXPECT_EQ(icon->getChildByTag(UI::ICON_PRESSED_TAG)->getOpacity(), 255) << name;
        screen.headless.touchEnd(60, centre.x, centre.y);
        screen.Frames(2);
        EXPECT_EQ(game.GetInput().selectedType, type);
    }
}

// The last argument says whether the cell is the anchor. Away from it a cell that already has the
// stroke's type keeps it, where a tap would clear it, so passing over a cell again cannot switch
// it off.
TEST(StrokeRules, OrderOfTheAddedCellsDoesNotMatter) {
    // Away from the anchor only undecided cells and marks are painted over.
    for (CType before : {CT_LIGHT, CT_BLOCK, CT_EMPTY}) {
        EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, before, false), before);
    }
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_NOT_LIGHT, false), CT_NOT_LIGHT);
    // Not a light added to not a block leaves the cell empty, the same sum as for a tap.
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_NOT_BLOCK, false), CT_EMPTY);
    EXPECT_EQ(Stroke::NewType(CT_NOT_LIGHT, CT_UNKNOWN, false), CT_NOT_LIGHT);
}

}  // namespace

// The popup test mode on every phone shape: its buttons inside the safe area, apart, their
// labels inside them; and the two stacked popups, whose inner button opens the top one.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "game/debug/TestkzUIPopup.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/debug/OverlayGame.h"

namespace {

using debugtest::OverlayGame;

// One phone shape, in the units handed to OverlayGame; the test body runs once for each value
// listed in the instantiation at the end.
struct ScreenSize {
    int width, height;
};

// GoogleTest finds this function through the argument's namespace and uses it to print the
// parameter, so a failure names the screen as 1280x720 instead of a dump of bytes.
void PrintTo(const ScreenSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

// Writes the lower left and upper right corners, so two boxes in one failure message can be
// compared side by side without adding sizes to origins.
std::string Describe(const engine::Rect& r) {
    std::ostringstream text;
    text << "(" << r.getMinX() << "," << r.getMinY() << ")-(" << r.getMaxX() << "," << r.getMaxY() << ")";
    return text.str();
}

// A touchable item and its label, as laid out in the world.
struct Button {
    std::string text;
    engine::Rect box;
    engine::Rect label;
};

// Looks at the direct children only. Hidden items and children of other types are left out, so the
// size of the result is the number of buttons a player could see.
std::vector<Button> Buttons(engine::Node* menu) {
    std::vector<Button> buttons;
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(child);
        if (item == nullptr || !item->isVisible()) {
            continue;
        }
        const engine::Node* content = item->getChildByTag(kzUIPopup::BUTTON_CONTENT_TAG);
        const auto* label = dynamic_cast<const engine::Label*>(content);
        // An item without tagged content gets the text "?" and a default rectangle for its label.
        // Content that is not a Label is also named "?", but its real box is still measured.
        buttons.push_back({label != nullptr ? label->getString() : "?", kzScenix::GetWorldBoundingBox(item),
                           content != nullptr ? kzScenix::GetWorldBoundingBox(content) : engine::Rect()});
    }
    return buttons;
}

bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    // Half a unit of tolerance on each side absorbs rounding in the layout: against an edge at 0,
    // an inner edge at -0.4 still counts as inside and one at -0.6 does not.
    constexpr float SLACK = 0.5f;
    return inner.getMinX() >= outer.getMinX() - SLACK && inner.getMaxX() <= outer.getMaxX() + SLACK &&
           inner.getMinY() >= outer.getMinY() - SLACK && inner.getMaxY() <= outer.getMaxY() + SLACK;
}

// The comparisons are strict, so buttons that merely touch pass: with one box ending at x 100 and
// the next starting at 100, the test 100 < 100 fails and there is no overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Read from kzGraphics at the moment of the call, so it needs a running game and follows the size
// that game was started with.
engine::Rect SafeArea() {
    const kzGraphics& graphics = *kzGraphics::Get();
    return engine::Rect(graphics.origin.x, graphics.origin.y, graphics.resolution.width, graphics.resolution.height);
}

// Every button inside the safe area, its label inside it, no two buttons on each other.
void ExpectFits(const std::vector<Button>& buttons, const std::string& where) {
    const engine::Rect safe = SafeArea();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button& b = buttons[i];
        EXPECT_TRUE(Inside(safe, b.box))
            << where << ": \"" << b.text << "\" " << Describe(b.box) << " leaves the safe area " << Describe(safe);
        EXPECT_TRUE(Inside(b.box, b.label)) << where << ": the label of \"" << b.text << "\" " << Describe(b.label)
                                            << " runs past its button " << Describe(b.box);
        // Starting at i + 1 compares each pair once and never a button with itself; four buttons
        // give six comparisons.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(b.box, buttons[j].box))
                << where << ": \"" << b.text << "\" " << Describe(b.box) << " and \"" << buttons[j].text << "\" "
                << Describe(buttons[j].box) << " overlap";
        }
    }
}

class PopupTestModeLayout : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(PopupTestModeLayout, EveryEntryFitsTheScreenAndTheTwoPopupsStack) {
    const ScreenSize size = GetParam();
    OverlayGame game(size.width, size.height, "B:0", false);
    kzGame::Get()->SetGameModeId(TestkzUIPopup::MODE_ID);
    // The mode change is waited for, frame by frame. The null check has to come first because the
    // predicate also runs while no mode is there yet.
    ASSERT_TRUE(game.RunUntil([] {
        return kzGame::Get()->GetGameMode() != nullptr && kzGame::Get()->GetGameMode()->GetName() == "TestkzUIPopup";
    }));
    game.Frames(30);
    engine::Node* menu = kzGame::Get()->GetGameMode()->getChildByName(TestkzUIPopup::MENU_NAME);
    ASSERT_NE(menu, nullptr);
    const std::vector<Button> entries = Buttons(menu);
    // A wrong count is only an EXPECT, so the boxes that were found are still checked and
    // reported.
    EXPECT_EQ(entries.size(), TestkzUIPopup::Entries().size());
    ExpectFits(entries, "the menu");

    const auto twoPopups =
        std::find_if(entries.begin(), entries.end(), [](const Button& b) { return b.text == "Two Popups"; });
    // The iterator is dereferenced next, so the test has to stop here when no entry carries that
    // text.
    ASSERT_NE(twoPopups, entries.end());
    game.Tap(engine::Vec2(twoPopups->box.getMidX(), twoPopups->box.getMidY()));
    game.Frames(60);
    kzUIPopup* first = kzUIPopup::FindOpenedPopupByName("first");
    ASSERT_NE(first, nullptr);
    // The predicate wants both the type and the name, since Buttons below reads the children of a
    // menu.
    engine::Node* inner = kzScenix::Enumerate(first->GetMainNode(), [](engine::Node* node) {
        return dynamic_cast<engine::Menu*>(node) != nullptr && node->getName() == "first menu";
    });
    ASSERT_NE(inner, nullptr);
    const std::vector<Button> openTop = Buttons(inner);
    ASSERT_EQ(openTop.size(), 1u);
    ExpectFits(openTop, "the popup \"first\"");
    // Fitting the screen is not enough for this button: it must also lie within the box of the
    // popup that holds it.
    EXPECT_TRUE(Inside(first->GetBoundingBox(), openTop[0].box)) << Describe(openTop[0].box) << " in "
                                                                  << Describe(first->GetBoundingBox());

    game.Tap(engine::Vec2(openTop[0].box.getMidX(), openTop[0].box.getMidY()));
    game.Frames(60);
    kzUIPopup* second = kzUIPopup::FindOpenedPopupByName("second");
    ASSERT_NE(second, nullptr);
    // Opening the second popup from the first puts it on layer 2 and makes it the topmost one,
    // while the covered popup stays open with its main node hidden.
    EXPECT_EQ(second->GetLayer(), 2);
    EXPECT_EQ(kzUIPopup::FindTopMostPopup(), second);
    EXPECT_FALSE(first->GetMainNode()->isVisible());
}

// Three proportions, each in both orientations: 16:9, the long 13:6 (2340 by 1080) and 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, PopupTestModeLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}, ScreenSize{2340, 1080},
                                           ScreenSize{1080, 2340}, ScreenSize{1024, 768}, ScreenSize{768, 1024}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which is why the sizes are joined with an x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

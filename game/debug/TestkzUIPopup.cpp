/*
 * Builds a test screen with one button per popup variant, so that layout, scrolling and closing
 * can be tried by hand. A static table pairs each button's text with a plain function. Install
 * turns the table into a column of buttons, and a press runs the function, which creates a popup,
 * fills in its parameters and opens it. Parameters are set before Open throughout.
 */
#include "game/debug/TestkzUIPopup.h"

#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/RateUs.h"
#include "game/play/ZoomPopup.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// Enough lines to make a popup scroll.
const std::string huge_text = [] {
    std::string text;
    for (int i = 1; i <= 40; ++i) {
        text += "\nLine " + std::to_string(i) + " of a long text that does not fit the popup.";
    }
    return text;
}();

constexpr float BUTTON_SCALE = 1.5f;
constexpr float SPACER_HEIGHT = 50;
// The column of entries as wide as this share of the safe area, unless that makes it taller
// than this share: its longest texts are wider than any screen at the buttons' own size.
const engine::Size MENU_IDEAL_SIZE(0.9f, -1);
// A side of -1 is left free: the ideal size sets the width alone, this one limits the height
// alone.
const engine::Size MENU_MAX_SIZE(-1, 0.9f);
// The height of the button that opens the top popup, in lines of the popup's text.
constexpr float OPEN_TOP_LINES = 1.5f;

// Returns the popup unopened, so the caller can still adjust its parameters; nothing shows until
// Open.
kzUIPopup* Make(const std::string& name, const std::string& text, const kzUIPopupButtons& buttons) {
    kzUIPopup* popup = kzUIPopup::Create(name);
    popup->params.text = text;
    popup->params.buttons = buttons;
    return popup;
}

// A sprite and a label, and the long text twice: the content of the scrolling entries.
engine::Node* ScrollContent(bool lineBreak) {
    // The sprite and the label are both optional: if either cannot be created, the node is
    // returned without it.
    engine::Node* node = engine::Node::create();
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("swipe.png")) {
        node->addChild(sprite);
    }
    // The long text brings its own leading break, so true leaves an empty line after the heading
    // and false does not. Twice 40 lines makes 80.
    const std::string text = std::string("scrollable with custom node") + (lineBreak ? "\n" : "") + huge_text + huge_text;
    if (kzLabel* label = kzLabel::create(text)) {
        node->addChild(label);
    }
    return node;
}

// The position is in the parent's own coordinates: a parent of 200 by 100 puts the node at (100,
// 50). It depends on the parent's size at the time of the call, so it has to be repeated when that
// size changes.
engine::Node* CentredIn(engine::Node* parent, engine::Node* node) {
    node->setPosition(engine::Vec2(parent->getContentSize().width / 2, parent->getContentSize().height / 2));
    return node;
}

// The log line shows whether the close callback ran.
void OpenBasic() {
    kzUIPopup* popup = Make("1", "test basic popup with button", kzUIPopupButtons::Ok);
    popup->params.fullscreenBg = false;
    popup->params.onClose = []() { kzLog("", "CloseCallbackcalled"); };
    popup->Open();
}

void OpenTop() {
    // The first button leaves out the scale and the second passes 1.5, so the two sizes can be
    // compared in one popup.
    kzUIPopupButtons buttons;
    buttons.emplace_back("btn 1", "msg 1", GREEN, BUTTON);
    buttons.emplace_back("scale 2", "msg 2", RED, BUTTON, BUTTON_SCALE);
    kzUIPopup* popup = Make("2", "no fullscreen background, custom buttons, top position", buttons);
    popup->params.position = 0;
    popup->params.tapOutsideCloses = true;
    popup->Open();
}

// The text is far longer than the popup, and the back key is a way out besides the two buttons.
void OpenLargeText() {
    kzUIPopup* popup = Make("3", "back closes" + huge_text, kzUIPopupButtons::YesNo);
    popup->params.backCloses = true;
    popup->Open();
}

void OpenThreePartText() {
    kzUIPopup* popup = Make("4", "scroll under top/bottom" + huge_text, kzUIPopupButtons::YesNo);
    popup->params.fullscreenBg = false;
    // Set along with the long text, to see the text pass beneath the title and button areas while
    // it scrolls.
    popup->params.showTopAndBottomAboveInner = true;
    popup->params.backCloses = true;
    popup->Open();
}

void OpenSmallScrollable() {
    kzUIPopup* popup = Make("5", "Small text", kzUIPopupButtons::YesNo);
    popup->params.fullscreenBg = false;
    popup->params.showTopAndBottomAboveInner = true;
    popup->params.backCloses = true;
    // Asks for scrolling although the text is short, to try the case where there is nothing to
    // scroll.
    popup->params.scrollable = true;
    popup->Open();
}

void OpenWidths() {
    kzUIPopup* popup = Make("6", "", kzUIPopupButtons::YesNo);
    popup->params.additionalNode = ScrollContent(true);
    popup->params.tapOutsideCloses = true;
    // Portrait and landscape get the same shares, so turning the screen keeps the proportions: 0.5
    // inside against 0.75 outside.
    popup->params.vpInnerWidthLandscape = popup->params.vpInnerWidthPortrait = 0.5f;
    popup->params.vpOuterWidthLandscape = popup->params.vpOuterWidthPortrait = 0.75f;
    popup->Open();
}

// Scrolls a custom node instead of the popup's text, which is left empty.
void OpenScrollableInner() {
    kzUIPopup* popup = Make("7", "", kzUIPopupButtons::YesNo);
    popup->params.additionalNode = ScrollContent(false);
    popup->params.showTopAndBottomAboveInner = true;
    popup->params.backCloses = true;
    popup->params.scrollable = true;
    popup->Open();
}

// With no buttons, the back key is the way set here to close it. The scrolling content is combined
// with nodes that stay fixed in three places.
void OpenFixedNodes() {
    kzUIPopup* popup = Make("8", "", kzUIPopupButtons::None);
    popup->params.additionalNode = ScrollContent(false);
    popup->params.backCloses = true;
    popup->params.scrollable = true;
    popup->params.showTopAndBottomAboveInner = true;
    engine::Node* row = engine::Node::create();
    for (int i = 0; i < 4; ++i) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("swipe.png")) {
            // Offsets of -1.5, -0.5, 0.5 and 1.5 widths centre the row on its origin: sprites 100
            // wide sit at -150, -50, 50 and 150.
            sprite->setPosition(engine::Vec2(sprite->getContentSize().width * (static_cast<float>(i) - 1.5f), 0));
            row->addChild(sprite);
        }
    }
    engine::Node* top = engine::Sprite::createWithSpriteFrameName("swipe.png");
    engine::Node* bottom = engine::Sprite::createWithSpriteFrameName("swipe.png");
    // Makes a callback for later, because the node has no parent yet and so no size to centre in.
    // Node and flag are captured by value, as the callback outlives this function; without a
    // parent it does nothing.
    const auto centre = [](engine::Node* node, bool log) {
        return [node, log]() {
            engine::Node* parent = node->getParent();
            if (parent == nullptr) {
                return;
            }
            if (log) {
                kzLog("", "Parent size is %d,%d", static_cast<int>(parent->getContentSize().width),
                      static_cast<int>(parent->getContentSize().height));
            }
            CentredIn(parent, node);
        };
    };
    popup->params.fixedNodes.push_back({row, 0, centre(row, true)});
    // Added as a pair or not at all, so a missing sprite frame leaves just the row.
    if (top != nullptr && bottom != nullptr) {
        popup->params.fixedNodes.push_back({top, 1, centre(top, false)});
        popup->params.fixedNodes.push_back({bottom, 2, centre(bottom, false)});
    }
    popup->Open();
}

// Tests stacking: the first popup is on layer 1, and its button opens a second on layer 2 that
// hides the ones below.
void OpenTwoPopups() {
    kzUIPopup* first = Make("first", "BottomPopup", kzUIPopupButtons::None);
    first->params.buttonLayer = 1;
    first->params.tapOutsideCloses = true;
    kzUILayoutableMenu* menu = kzUI::CreateMenu(nullptr, "first menu");
    // On the popup's layer: the layers below it take no touches while it is open.
    menu->layer = first->params.buttonLayer;
    // The second popup is created inside the callback, so each press makes a new one and none
    // exists before the first press.
    engine::MenuItemSprite* button = kzUIPopup::CreateButton(menu, "open top popup", []() {
        kzUIPopup* second = Make("second", "TopPopup", kzUIPopupButtons::None);
        second->params.buttonLayer = 2;
        second->params.hideLowerPopups = true;
        second->Open();
    }, GREEN, 1.0f);
    if (button != nullptr) {
        kzUIPopup::AutoLayoutButton(button, -1, -1);
    }
    first->params.additionalNode = menu;
    // A button of the text's size, not one that fills the popup.
    first->params.additionalNodeLines = OPEN_TOP_LINES;
    first->Open();
}

void OpenZoomWithOk() {
    // The popup comes from the game's own code and may be null, in which case the button does
    // nothing.
    if (kzUIPopup* popup = ZoomPopup::Popup(true)) {
        popup->Open();
    }
}

void OpenZoomBackCloses() {
    if (kzUIPopup* popup = ZoomPopup::Popup(false)) {
        // Added here for the variant requested with false, so that the back key closes it.
        popup->params.backCloses = true;
        popup->Open();
    }
}

void OpenRateUs() {
    if (kzUIPopup* popup = RateUs::Popup()) {
        popup->Open();
    }
}

// Gives the two "EOL" entries something to call: their buttons appear, but pressing them opens
// nothing.
void Nothing() {}

}  // namespace

// Built on the first call and kept for the run, so the reference stays valid. The order here is
// the order of the buttons.
const std::vector<TestkzUIPopup::Entry>& TestkzUIPopup::Entries() {
    static const std::vector<Entry> entries = {
        {"Basic ButtonsOk NoFSBG", &OpenBasic},
        {"PositionTop CustomBtns TapOutsideCloses", &OpenTop},
        {"LargeText BackCloses YesNo", &OpenLargeText},
        {"ShowTopAndBottomAboveInner OnlyText", &OpenThreePartText},
        {"ShowTopAndBottomAboveInner SmallText (Scrollable for nothing)", &OpenSmallScrollable},
        {"VPInnerOuterWidth NoText TapOutsideCloses", &OpenWidths},
        {"Scrollable Inner", &OpenScrollableInner},
        {"AdditionalFixedNode(Top)", &OpenFixedNodes},
        {"Two Popups", &OpenTwoPopups},
        {"ZoomPopup(true)", &OpenZoomWithOk},
        {"ZoomPopup(false)", &OpenZoomBackCloses},
        {"RateUs", &OpenRateUs},
        {"EOL Center", &Nothing},
        {"EOL Top", &Nothing},
    };
    return entries;
}

void TestkzUIPopup::Install() {
    kzGameMode::Install();
    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, MENU_NAME);
    int index = 0;
    for (const Entry& entry : Entries()) {
        // Compared by content, not by pointer. The entry's text is the key: changing it in the
        // table without changing it here loses the gap.
        if (std::string(entry.text) == "ZoomPopup(true)") {
            // Sets the game's own popups apart from the popup system's variants.
            engine::MenuItem* spacer = engine::MenuItem::create();
            spacer->setContentSize(engine::Size(0, SPACER_HEIGHT));
            menu->addChild(spacer);
        }
        // Colours alternate by entry, and the spacer does not count: entry 0 is green, entry 1
        // red, and "ZoomPopup(true)", entry 9, is red.
        engine::MenuItemSprite* button =
            kzUIPopup::CreateButton(menu, entry.text, entry.open, index % 2 == 0 ? GREEN : RED, BUTTON_SCALE);
        if (button != nullptr) {
            kzUIPopup::AutoLayoutButton(button, -1, -1);
        }
        ++index;
    }
    // Comes after the loop, once the column holds its buttons and the spacer; the layout then fits
    // the finished column to the screen in both orientations.
    menu->AlignVertically(0, UIPOS_CENTER, UIPOS_CENTER);
    menu->AddLayout(kzUILayout::create("menu", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f), MENU_IDEAL_SIZE,
                                       MENU_MAX_SIZE),
                    ORIENTATION_BOTH);
}

// Gives the same answer to every message and acts on none, since the entries work through their
// functions rather than through messages.
bool TestkzUIPopup::UICallback(const std::string&) { return true; }

/*
 * Builds the screen shown after a level and plays its entrance and exit. Layout creates every
 * child from the stored fields and fills _nodes, the list through which init, Open and Close hide
 * and show them together. The pack's planet stays out of that list because it has its own timing.
 * init leaves all of it hidden, Open brings it in, and Close takes it out and then removes the
 * screen. Layout may run again at a later time: it rebuilds everything and, once the screen has
 * been opened, shows it at rest without the entrance.
 */
#include "game/play/EOLNode.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/app/ORV.h"
#include "game/menu/DidYouKnow.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/PackNode.h"
#include "game/play/LevelStatsNode.h"
#include "game/play/PlanetPictureNode.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/SaveData.h"
#include "game/ui/UI.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"
#include "kzlib/ui/kzUILayoutableSprite.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

const engine::Color3B YELLOW(255, 213, 0);
const engine::Color3B PALE(186, 178, 151);
// Space between two rows of the column, as a fraction of the viewport's height like the heights
// below.
constexpr float STACK_GAP = 0.02f;
constexpr std::uint8_t BANNER_OPACITY = 154;
constexpr float ARROW_SCALE = 1.7f;
constexpr float ARROW_DISTANCE = 4.0f;
// The continue button's text room, in reference sizes; a longer word widens the button.
constexpr float CONTINUE_TEXT_WIDTH = 5.0f;
constexpr float CONTINUE_TEXT_HEIGHT = 0.2f;
constexpr float ARROW_PULSE = 0.5f;
constexpr float TIP_WIDTH_IN_REF_SIZES = 11.0f;
// In landscape the tip box has a wide, low place of its own; a long tip wraps wider there so
// the box, its title with it, is not shrunk to the place's height.
constexpr float LANDSCAPE_TIP_WIDTHS_IN_REF_SIZES[] = {11.0f, 13.5f, 16.0f, 18.5f};
constexpr float LANDSCAPE_TIP_PLACE_WIDTH = 0.33f;
constexpr float LANDSCAPE_TIP_PLACE_HEIGHT = 0.25f;

// Column heights by orientation, fractions of the viewport's height.
struct Heights {
    // The two buttons stand in the top corners, so this height takes no part in the column.
    float buttons;
    float counter;
    float packName;
    float progress;
    float sizeDiff;
    float stats;
    float continueButton;
    // Zero in landscape, where the tip and picture boxes stand beside the column and this row is
    // not added.
    float intel;
};
// Leaving out the buttons, the rows add up to 0.648 and five gaps to 0.1, so the column ends about
// 0.25 above the bottom. In portrait seven rows and six gaps take 0.77 of the height.
constexpr Heights LANDSCAPE_HEIGHTS = {0.09f, 0.195f, 0.075f, 0.075f, 0.045f, 0.15f, 0.108f, 0.0f};
constexpr Heights PORTRAIT_HEIGHTS = {0.06f, 0.13f, 0.05f, 0.05f, 0.03f, 0.1f, 0.09f, 0.2f};

// Without graphics the answer is landscape, in keeping with the 1280 by 720 viewport that
// CreateTipBox falls back on.
bool IsLandscape() {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

// A size of -1 leaves that dimension unset.
kzUILayout* Placement(const engine::Vec2& position, const engine::Vec2& pivot, const engine::Size& ideal,
                   const engine::Size& max = engine::Size(-1, -1)) {
    return kzUILayout::create("onscreen", position, pivot, ideal, max);
}

// A plain layoutable node holding child, so the layout measures and scales the child.
kzUILayoutableNode* Holder(const std::string& name, engine::Node* child) {
    kzUILayoutableNode* holder = kzUILayoutableNode::create(name);
    // A null child gives an empty holder, which still takes its row, so the rows below keep their
    // places.
    if (child != nullptr) {
        holder->addChild(child);
    }
    return holder;
}

kzUILayoutableScale9Sprite* TipBox(const std::string& tip, float widthInRefSizes) {
    kzLabel* label = kzLabel::create(tip, engine::TextHAlignment::Center, static_cast<int>(kzUI::GetRefSize() * widthInRefSizes));
    if (label == nullptr) {
        return nullptr;
    }
    label->setColor(PALE);
    return UI::CreateBox("box_bg.png", kzLoc::GetText("dyk_dyk"), label, 0);
}

// The tip's box; in landscape, of the wrapping widths the one whose box scales largest into the
// tip's place.
engine::Node* CreateTipBox(const std::string& tip, bool landscape) {
    // Portrait has one fixed wrap, because there the box shares its row with the picture.
    if (!landscape) {
        return TipBox(tip, TIP_WIDTH_IN_REF_SIZES);
    }
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Size viewport = graphics != nullptr ? graphics->resolution : engine::Size(1280, 720);
    const float placeWidth = LANDSCAPE_TIP_PLACE_WIDTH * viewport.width;
    const float placeHeight = LANDSCAPE_TIP_PLACE_HEIGHT * viewport.height;
    kzUILayoutableScale9Sprite* best = nullptr;
    float bestScale = 0;
    // On a 1280 by 720 viewport the place is 422 by 180. A 400 by 300 box scales by 0.6, limited
    // by its height; wrapped wider to 480 by 200 it scales by 0.88 and wins; at 560 by 190 the
    // width limits it to 0.75 and it loses.
    for (float width : LANDSCAPE_TIP_WIDTHS_IN_REF_SIZES) {
        kzUILayoutableScale9Sprite* box = TipBox(tip, width);
        if (box == nullptr) {
            continue;
        }
        const engine::Rect bounds = kzGraphics::ComputeIdentityBoundingBox(box, true);
        // An empty box has no usable scale and would divide by zero below.
        if (bounds.size.width <= 0 || bounds.size.height <= 0) {
            continue;
        }
        const float scale = std::min(placeWidth / bounds.size.width, placeHeight / bounds.size.height);
        // A wider wrap only when it makes the box larger: a short tip keeps its narrow box.
        if (best == nullptr || scale > bestScale * 1.001f) {
            best = box;
            bestScale = scale;
        }
    }
    // Null when no width gave a usable box; Layout then does without the tip.
    return best;
}

}  // namespace

EOLNode* EOLNode::create(Pack* pack, int level, int completedBefore, int completedAfter,
                         std::function<void()> onContinue, LevelStats* stats) {
    // Follows the engine's factory convention: a failed init deletes the node and returns null,
    // and a good one is autoreleased, so the caller must add it to a parent or retain it.
    auto* node = new EOLNode();
    if (!node->init(pack, level, completedBefore, completedAfter, std::move(onContinue), stats)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool EOLNode::init(Pack* pack, int level, int completedBefore, int completedAfter, std::function<void()> onContinue,
                   LevelStats* stats) {
    if (pack == nullptr || !engine::Node::init()) {
        return false;
    }
    setName("EOLNode");
    _pack = pack;
    _level = level;
    _completedBefore = completedBefore;
    _completedAfter = completedAfter;
    _onContinue = std::move(onContinue);
    // Kept as a pointer and read again by each Layout, so the stats must live as long as the
    // screen can be laid out; the same holds for the pack.
    _stats = stats;
    if (ORV* app = ORV::Get()) {
        // Picked once here and not in Layout, so a rebuilt screen keeps the same tip.
        _tip = app->GetDidYouKnow().GetRandomText();
    }
    Layout();
    // Everything is built in place and hidden instantly, ready for Open to bring it in.
    for (kzUILayoutable* node : _nodes) {
        GMMainMenu::HideNode(node, true);
    }
    GMMainMenu::HideNode(_packNode, true);
    return true;
}

void EOLNode::_AddNode(kzUILayoutable* node, kzUILayout* layout) {
    UI::SetLayouts(node, layout);
    // The menu and share buttons already have the menu as their parent and must stay there to
    // receive presses; only nodes without a parent are added to the screen.
    if (node->GetNode()->getParent() == nullptr) {
        addChild(node->GetNode());
    }
    _nodes.push_back(node);
}

// Adds a row to the column. y is the top edge of the row and moves down past it: from y = 1 a row
// of 0.195 is centred at 0.9025 and leaves y at 0.785. A null layout gets a default one, and an
// unset maximum width becomes the full width.
void EOLNode::_AddNode(kzUILayoutable* node, kzUILayout* layout, float& y, float height) {
    if (layout == nullptr) {
        layout = kzUILayout::create("onscreen");
    }
    layout->Pos = engine::Vec2(0.5f, y - height / 2);
    layout->IdealSize.height = height;
    if (layout->MaxSize.width <= 0) {
        layout->MaxSize.width = 1;
    }
    _AddNode(node, layout);
    y -= height + STACK_GAP;
}

void EOLNode::Layout() {
    removeAllChildren();
    // The list holds plain pointers to the children just removed, so it has to be emptied with
    // them before anything walks it again.
    _nodes.clear();
    // Cleared by hand because it is set again only when there are stats; Open tests it for null.
    _statsNode = nullptr;
    const bool landscape = IsLandscape();
    const Heights& h = landscape ? LANDSCAPE_HEIGHTS : PORTRAIT_HEIGHTS;

    _menu = kzUI::CreateMenu(this, "menu");

    _packNode = PackNode::create(_pack, PN_PLANET);
    _packNode->setCascadeOpacityEnabled(true);
    kzUILayout* planetOn = Placement(engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f), engine::Size(1.05f, -1),
                                  engine::Size(-1, 1.0f));
    // The hidden state keeps the centre but is transparent and 0.2 wide instead of 1.05, so the
    // planet grows out of the middle when shown and shrinks back when hidden.
    kzUILayout* planetOff = planetOn->Clone("offscreen");
    planetOff->Alpha = 0;
    planetOff->IdealSize.width = 0.2f;
    _packNode->AddLayout(planetOn, ORIENTATION_BOTH);
    _packNode->AddLayout(planetOff, ORIENTATION_BOTH);
    addChild(_packNode);

    kzUILayoutableSprite* banner = kzUILayoutableSprite::createWithSpriteFrameName("eol_bg.png");
    // The banner is optional: without its sprite frame the screen is built without it.
    if (banner != nullptr) {
        kzUILayout* layout = Placement(engine::Vec2(0.5f, 1.0f), engine::Vec2(0.5f, 1.0f), engine::Size(1.0f, -1));
        layout->Alpha = BANNER_OPACITY;
        _AddNode(banner, layout);
    }
    kzUILayoutableMenuItemSprite* menuButton = UI::CreateButtonIcon(_menu, "button_menu", "eol:back_to_menu", kzUIType::BACK);
    kzUILayout* menuLayout = Placement(engine::Vec2(0, 1), engine::Vec2(0, 1), engine::Size(-1, h.buttons));
    _AddNode(menuButton, menuLayout);
    kzUILayoutableMenuItemSprite* shareButton = UI::CreateButtonIcon(_menu, "button_share", "share", kzUIType::BACK);
    kzUILayout* shareLayout = menuLayout->Clone("onscreen");
    shareLayout->Pos = engine::Vec2(1, 1);
    // The pivot moves along with the position, so the button's own top right corner meets the
    // screen's.
    shareLayout->Piv = engine::Vec2(1, 1);
    _AddNode(shareButton, shareLayout);

    // The column starts at the top edge; the banner and the corner buttons above do not move it.
    float y = 1.0f;
    _counter = LevelCounterNode::create();
    // Starts from the old count, so that Open can show it change to the new one.
    _counter->SetCompletedLevels(_completedBefore);
    _AddNode(_counter, Placement(engine::Vec2(), engine::Vec2(0.5f, 0.5f), engine::Size(-1, -1), engine::Size(0.5f, -1)), y,
             h.counter);

    int fontIndex = 0;
    const std::string name = _pack->GetNameAndFont(&fontIndex);
    const std::string font = UI::FontOfIndex(fontIndex);
    // An empty font name means the pack's name is written in the default font.
    kzLabel* nameLabel = font.empty() ? kzLabel::create(name) : kzLabel::createWithBMFont(font, name);
    if (nameLabel != nullptr) {
        nameLabel->setColor(YELLOW);
    }
    _AddNode(Holder("pack_name", nameLabel), nullptr, y, h.packName);

    // Stays 0 without save data. The picture further down takes its sections from this same
    // number.
    int completed = 0;
    if (SaveData::Main != nullptr) {
        completed = SaveData::Main->GetPackSave(_pack)->ComputeNbCompletedLevels();
    }
    _AddNode(Holder("pn_pb", PackNode::CreateProgressBar(completed, _pack->GetNbLevels())), nullptr, y, h.progress);

    kzUILayoutableNode* sizeDiff =
        PackNode::SizeDiffNode(_pack->GetSizeStringForLevel(_level), PALE, _pack->GetLevelDiff(static_cast<unsigned>(_level)), true);
    sizeDiff->setContentSize(engine::Size());
    _AddNode(sizeDiff, nullptr, y, h.sizeDiff);

    if (_stats != nullptr) {
        _statsNode = LevelStatsNode::create(*_stats);
        _AddNode(_statsNode, Placement(engine::Vec2(), engine::Vec2(0.5f, 0.5f), engine::Size(-1, -1), engine::Size(0.7f, -1)),
                 y, h.stats);
    } else {
        // The empty place keeps the continue button where it always is.
        y -= h.stats + STACK_GAP;
    }

    // The callback is passed as a copy, so the stored one is still there when Layout runs again.
    _continueNode = ContinueNode(_onContinue, "continue");
    _AddNode(_continueNode, Placement(engine::Vec2(), engine::Vec2(0.5f, 0.5f), engine::Size(-1, -1), engine::Size(0.3f, -1)),
             y, h.continueButton);
    // With no delay and no duration the arrows go straight to rest and start pulsing; Open
    // restarts them with the entrance's timing.
    AnimateContinueNode(_continueNode, 0, 0);

    engine::Node* tipBox = CreateTipBox(_tip, landscape);
    engine::Node* pictureBox = nullptr;
    // Packs tagged as daily have no picture, only the tip.
    if (!_pack->HasTag("daily")) {
        const int sections = PlanetPictureNode::SectionsForLevels(completed, _pack->GetNbLevels());
        if (PlanetPictureNode* picture =
                PlanetPictureNode::create(_pack->GetNameKey(), sections, _completedBefore != _completedAfter)) {
            pictureBox = UI::CreateBox("box_bg.png", kzLoc::GetText("dyk_picture"), picture, 0);
            if (pictureBox != nullptr && tipBox != nullptr) {
                // Places the picture to the left of the tip for the shared portrait row. With
                // centred boxes, a 300 wide picture and a 400 wide tip, its centre is at -380 and
                // its right edge at -230, which leaves 30 to the tip's edge at -200.
                pictureBox->setPositionX(-(0.6f * pictureBox->getContentSize().width + 0.5f * tipBox->getContentSize().width));
            }
        }
    }
    if (landscape) {
        if (tipBox != nullptr) {
            tipBox->setPosition(engine::Vec2());
            // The place has the same width and height that CreateTipBox measured against; if the
            // two differed, the wrap would be chosen for the wrong shape.
            _AddNode(Holder("intel1", tipBox),
                     Placement(engine::Vec2(0.835f, 0.6f), engine::Vec2(0.5f, 0.5f), engine::Size(-1, LANDSCAPE_TIP_PLACE_HEIGHT),
                               engine::Size(LANDSCAPE_TIP_PLACE_WIDTH, -1)));
        }
        if (pictureBox != nullptr) {
            // Undoes the side by side offset, since here the picture has a holder of its own.
            // Centred at 0.165 with a width of at most 0.33, it mirrors the tip at 0.835 and
            // leaves the middle third to the column.
            pictureBox->setPosition(engine::Vec2());
            _AddNode(Holder("intel2", pictureBox),
                     Placement(engine::Vec2(0.165f, 0.6f), engine::Vec2(0.5f, 0.5f), engine::Size(-1, 0.32f), engine::Size(0.33f, -1)));
        }
    } else {
        kzUILayoutableNode* intel = Holder("intel", tipBox);
        if (pictureBox != nullptr) {
            intel->addChild(pictureBox);
            // Side by side, the two boxes are one row: one height, their titles on one line.
            if (tipBox != nullptr) {
                const float height = std::max(tipBox->getContentSize().height, pictureBox->getContentSize().height);
                UI::SetBoxMinHeight(tipBox, height);
                UI::SetBoxMinHeight(pictureBox, height);
            }
        }
        _AddNode(intel, Placement(engine::Vec2(), engine::Vec2(0.5f, 0.5f), engine::Size(-1, -1), engine::Size(0.98f, -1)), y,
                 h.intel);
    }
    // After a rebuild of an open screen the new nodes must appear at once, as Open will not run
    // for them.
    if (_opened) {
        _ShowAtRest();
    }
}

void EOLNode::_ShowAtRest() {
    GMMainMenu::ShowNode(_packNode, true);
    for (kzUILayoutable* node : _nodes) {
        GMMainMenu::ShowNode(node, true);
    }
    // Without the counter's animation, the final count is set directly.
    _counter->SetCompletedLevels(_completedAfter);
}

void EOLNode::Open(bool instant) {
    // From here on a new Layout shows its nodes instead of leaving them for a later Open.
    _opened = true;
    const float a = instant ? 0 : DELAY_GLOBAL;
    const float b = instant ? 0 : DELAY_INNER_ANIM;
    GMMainMenu::ShowNode(_packNode, instant, 0, PACK_NODE_SHOW_DURATION, GMMainMenu::BUTTON_APPEAR_TWEEN);
    for (kzUILayoutable* node : _nodes) {
        GMMainMenu::ShowNode(node, instant, a, DURATION_GLOBAL, TWEEN_EXPO_OUT);
    }
    AnimateContinueNode(_continueNode, a, DURATION_GLOBAL);
    if (_statsNode != nullptr) {
        _statsNode->Animate(b);
    }
    // Only a changed count is animated: the counter grows to 1.2 times its scale, swaps the number
    // at its largest and returns to the scale it had.
    if (_completedAfter != _completedBefore) {
        LevelCounterNode* counter = _counter;
        const float scale = counter->getScale();
        const int after = _completedAfter;
        counter->runAction(engine::Sequence::create(
            engine::DelayTime::create(b), engine::ScaleTo::create(LEVEL_COUNTER_SCALE_DURATION, 1.2f * scale),
            engine::CallFunc::create([counter, after] { counter->SetCompletedLevels(after); }),
            engine::ScaleTo::create(LEVEL_COUNTER_SCALE_DURATION, scale)));
    }
    if (ORV* app = ORV::Get()) {
        app->PlaySound(kzUIType::OPEN_POPUP);
    }
}

void EOLNode::Close() {
    // With its tag gone, a lookup by tag no longer finds this screen while it is still on its way
    // out.
    setTag(-1);
    if (_menu != nullptr) {
        _menu->setEnabled(false);
    }
    // The continue button lives in a menu of its own, so disabling _menu does not reach it. Both
    // are disabled first, so no press gets through during the closing animation.
    if (_continueNode != nullptr) {
        if (auto* menu = dynamic_cast<engine::Menu*>(_continueNode->getChildByTag(CONTINUE_MENU_TAG))) {
            menu->setEnabled(false);
        }
    }
    GMMainMenu::HideNode(_packNode, false, CLOSE_DURATION, GMMainMenu::BUTTON_LEAVE_TWEEN);
    for (kzUILayoutable* node : _nodes) {
        GMMainMenu::HideNode(node, false, CLOSE_DURATION, TWEEN_QUART_OUT);
    }
    // The wait equals the length of the hiding animations, so the screen is removed when they are
    // done. The action runs on this node, which keeps the captured pointer valid.
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DURATION),
                                       engine::CallFunc::create([this] { kzScenix::SafeRemoveFromParent(this); })));
}

kzUILayoutableNode* EOLNode::ContinueNode(std::function<void()> onPress, const std::string& textId) {
    kzUILayoutableNode* node = kzUILayoutableNode::create("continue");
    kzUILayoutableMenu* menu = kzUI::CreateMenu(node, "menu");
    menu->setTag(CONTINUE_MENU_TAG);
    const float r = kzUI::GetRefSize();
    engine::MenuItemSprite* button =
        kzUIPopup::CreateButton(menu, kzLoc::GetText(textId.c_str()), std::move(onPress), kzUIPopupBtnType::RED, 1.0f);
    if (button != nullptr) {
        const engine::Node* text = button->getChildByTag(kzUIPopup::BUTTON_CONTENT_TAG);
        // The button's text may be scaled, so its drawn width is compared with the usual room.
        // With a reference size of 40 that room is 200 wide, and a 260 wide word gets 260.
        const float textWidth = text != nullptr ? text->getContentSize().width * text->getScaleX() : 0;
        kzUIPopup::AutoLayoutButton(button, std::max(r * CONTINUE_TEXT_WIDTH, textWidth), r * CONTINUE_TEXT_HEIGHT);
    }
    for (const char* name : {"arrowL", "arrowR"}) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("button_play.png");
        if (arrow == nullptr) {
            continue;
        }
        arrow->setName(name);
        // Marks the arrows to be left out of the node's measured bounds, so their movement does
        // not change its size. That takes up the tag, which is why AnimateContinueNode finds them
        // by name.
        arrow->setTag(kzScenix::BBOX_IGNORE_SUBTREE_TAG);
        arrow->setScale(ARROW_SCALE);
        if (std::string(name) == "arrowR") {
            // Both arrows use one image, mirrored for the right side.
            arrow->setScaleX(-ARROW_SCALE);
        }
        node->addChild(arrow);
    }
    return node;
}

void EOLNode::AnimateContinueNode(kzUILayoutableNode* continueNode, float delay, float duration) {
    if (continueNode == nullptr) {
        return;
    }
    const float r = kzUI::GetRefSize();
    // The arrows keep their distance from the button's ends when a long word widens it.
    const float usualHalfWidth = r * (CONTINUE_TEXT_WIDTH + 2.5f * CONTINUE_TEXT_HEIGHT) / 2;
    float halfWidth = usualHalfWidth;
    if (const engine::Node* menu = continueNode->getChildByTag(CONTINUE_MENU_TAG);
        menu != nullptr && !menu->getChildren().empty()) {
        halfWidth = std::max(halfWidth, menu->getChildren().front()->getContentSize().width / 2);
    }
    // Any extra half width pushes the arrows out by as much. With a reference size of 40 the usual
    // half is 110; a 300 wide button has 150, so the arrows rest at 160 + 40 = 200 instead of 160.
    const float distance = ARROW_DISTANCE * r + halfWidth - usualHalfWidth;
    for (const auto& [name, side] : {std::pair<const char*, float>{"arrowL", -1.0f}, {"arrowR", 1.0f}}) {
        engine::Node* arrow = continueNode->getChildByName(name);
        if (arrow == nullptr) {
            continue;
        }
        const engine::Vec2 target(side * distance, arrow->getPositionY());
        // A second call, as Open makes after Layout, must end the earlier pulse, or two movements
        // would pull at the same arrow.
        arrow->stopAllActions();
        // Starts three times as far out as its resting place and glides in from there.
        arrow->setPositionX(3 * target.x);
        // Swings outwards by a tenth of the distance, on either side because target.x carries the
        // sign. The way back goes to the fixed target, so small errors do not add up over the
        // repeats.
        engine::ActionInterval* pulse = engine::Sequence::create(
            kzTween::Tween(engine::MoveBy::create(ARROW_PULSE, engine::Vec2(0.1f * target.x, 0)), TWEEN_SINE_IN_OUT),
            kzTween::Tween(engine::MoveTo::create(ARROW_PULSE, target), TWEEN_SINE_IN_OUT));
        // The pulse is autoreleased and first used after the delay and the glide, so this
        // reference, copied into the callback, keeps it alive until then. It is started from the
        // callback because an endless action cannot be a step of a sequence.
        engine::RefPtr<engine::ActionInterval> held(pulse);
        arrow->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), kzTween::Tween(engine::MoveTo::create(duration, target), TWEEN_SINE_IN_OUT),
            engine::CallFunc::create([arrow, held] { arrow->runAction(engine::RepeatForever::create(held.get())); })));
    }
}

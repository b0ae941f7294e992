/*
 * Builds a row of type buttons and, frame by frame, turns held buttons into tooltips and remove
 * buttons. _Init fills m_items in the order of ORDER, and later methods rely on that order. Layout
 * works out the resting places and stores them in basePosition; SetEnabled starts its entrance
 * below those places, so it needs Layout to have run. A tap goes through Press to the m_select
 * callback, while a hold is detected in update by polling the buttons' pressed flags.
 */
#include "game/play/InputBarNode.h"

#include "engine/core/RefFactory.h"

#include <string>
#include <utility>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "game/menu/GMMainMenu.h"
#include "game/play/GridItem.h"
#include "game/play/Highlighter.h"
#include "game/ui/UI.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"

namespace {

// The position here becomes the index in m_items. SetNbActiveItems offers the first n entries, and
// the landscape layout puts the first two in the upper row, so light and block must stay in front
// of the marks.
constexpr CType ORDER[] = {CT_LIGHT, CT_BLOCK, CT_NOT_LIGHT, CT_NOT_BLOCK, CT_EMPTY};
const engine::Color3B TARGET_COLOR(50, 107, 192);
const engine::Color3B OVER_COLOR(255, 0, 0);
const engine::Color3B LIGHTS_UNDER_COLOR(128, 107, 0);
const engine::Color3B BLOCKS_UNDER_COLOR(116, 113, 108);
const engine::Color3B HELP_TEXT_COLOR(186, 178, 151);
// Index of CT_NOT_BLOCK in ORDER, counted from zero; the two have to change together, because that
// item carries the help text.
constexpr int HELP_TEXT_INDEX = 3;

bool IsMark(CType type) { return type == CT_NOT_LIGHT || type == CT_NOT_BLOCK || type == CT_EMPTY; }

// Tooltips and the hidden help text stay out of the bar's measured size.
kzLabel* Tooltip() {
    kzLabel* label = kzLabel::create("");
    if (label != nullptr) {
        label->setTag(kzScenix::BBOX_IGNORE_SUBTREE_TAG);
        label->setScale(0.5f);
        label->setVisible(false);
    }
    return label;
}

}  // namespace

InputBarNode* InputBarNode::create(int inputMode, SelectFunction select, RemoveIndicatorFunction removeIndicator) {
    auto* node = new InputBarNode();
    const bool initialised = node->init() && node->_Init(inputMode, std::move(select), std::move(removeIndicator));
    return engine::finishCreate(node, initialised);
}

bool InputBarNode::_Init(int inputMode, SelectFunction select, RemoveIndicatorFunction removeIndicator) {
    m_inputMode = inputMode;
    m_select = std::move(select);
    m_removeIndicator = std::move(removeIndicator);
    setName("InputBarNode");
    setCascadeOpacityEnabled(true);
    m_lightBlockTooltip = Tooltip();
    m_markTooltip = Tooltip();
    for (kzLabel* tooltip : {m_lightBlockTooltip, m_markTooltip}) {
        if (tooltip != nullptr) {
            addChild(tooltip);
        }
    }
    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, "input_menu");
    menu->setCascadeOpacityEnabled(true);
    const std::string font = UI::NumbersFont();
    for (CType type : ORDER) {
        InputBarItem item;
        item.type = type;
        item.button =
            UI::CreateButtonIcon(menu, "button_" + GridItem::SpriteNameFromType(type, true), [this, type] { Press(type); }, BUTTON);
        item.button->setScale(1.3f);
        if (type == CT_LIGHT || type == CT_BLOCK) {
            item.countLabel = font.empty() ? kzLabel::create("0", engine::TextHAlignment::Right)
                                           : kzLabel::createWithBMFont(font, "0", engine::TextHAlignment::Right);
            item.targetLabel = font.empty() ? kzLabel::create("/7", engine::TextHAlignment::Left)
                                            : kzLabel::createWithBMFont(font, "/7", engine::TextHAlignment::Left);
            if (item.countLabel != nullptr) {
                // Both labels get the same x in _PlaceItems. The count is anchored at its right
                // edge and the target at its left, so "12" grows leftwards and "/7" rightwards
                // from one seam.
                item.countLabel->setAnchorPoint(engine::Vec2(1, 0));
                item.countLabel->setScale(1.2f);
                item.countLabel->setCascadeOpacityEnabled(true);
                addChild(item.countLabel);
            }
            if (item.targetLabel != nullptr) {
                item.targetLabel->setAnchorPoint(engine::Vec2(0, 0));
                item.targetLabel->setScale(0.8f);
                item.targetLabel->setColor(TARGET_COLOR);
                addChild(item.targetLabel);
            }
        }
        if (type == CT_NOT_BLOCK) {
            item.countLabel = kzLabel::create(kzLoc::GetText("tutoindicators"), engine::TextHAlignment::Center);
            if (item.countLabel != nullptr) {
                item.countLabel->setColor(HELP_TEXT_COLOR);
                item.countLabel->setCascadeOpacityEnabled(true);
                addChild(item.countLabel);
            }
        }
        if (IsMark(type)) {
            item.removeButton = UI::CreateButtonIcon(
                menu, "button_remove",
                [this, type] {
                    if (m_removeIndicator) {
                        m_removeIndicator(type);
                    }
                },
                BUTTON);
            item.removeButton->setVisible(false);
        }
        m_items.push_back(item);
    }
    engine::Animation* helper = engine::AnimationCache::getInstance().getAnimation("cell_green_helper");
    // An empty sprite stands in when the animation is absent or has no frames. m_highlight holds a
    // reference, so the sprite survives while it is attached to no button.
    m_highlight = helper != nullptr && !helper->getFrames().empty()
                      ? engine::Sprite::createWithSpriteFrame(helper->getFrames().front().get())
                      : engine::Sprite::create();
    m_highlight->setName("input_highlight");
    m_highlightedType = CT_NONE;
    Reset();
    scheduleUpdate();
    return true;
}

// Returns null for a type without a button, such as CT_NONE; update leans on that when no remove
// button is shown. The pointer goes into m_items, which grows only in _Init.
InputBarItem* InputBarNode::GetItem(CType type) {
    for (InputBarItem& item : m_items) {
        if (item.type == type) {
            return &item;
        }
    }
    return nullptr;
}

// Forces the selected look on one button and takes it from the others. The new type is stored
// before m_select runs, so a callback that asks GetSelectedType already gets it.
void InputBarNode::Press(CType type) {
    for (InputBarItem& item : m_items) {
        item.button->SetForceSelected(item.type == type);
    }
    m_selectedType = type;
    if (m_select) {
        m_select(type);
    }
}

// Goes back to light without calling m_select. m_pressTime can keep its old value: the next press
// differs from CT_NONE, so update restarts the clock.
void InputBarNode::Reset() {
    m_pressedType = CT_NONE;
    for (InputBarItem& item : m_items) {
        item.button->SetForceSelected(item.type == CT_LIGHT);
    }
    m_selectedType = CT_LIGHT;
}

// With n = 3, light, block and CT_NOT_LIGHT are offered and the last two are hidden. With n = 5
// and help off, all buttons show but the text at HELP_TEXT_INDEX does not. Inactive items are also
// skipped by update and IsSettled.
void InputBarNode::SetNbActiveItems(int n, bool help) {
    m_indicatorHelp = help;
    for (size_t i = 0; i < m_items.size(); ++i) {
        InputBarItem& item = m_items[i];
        item.active = n < 0 || static_cast<int>(i) < n;
        item.button->setVisible(item.active);
        const bool labels = item.active && (help || i != HELP_TEXT_INDEX);
        for (kzLabel* label : {item.countLabel, item.targetLabel}) {
            if (label != nullptr) {
                label->setVisible(labels);
            }
        }
    }
}

// For a target of 7, 8 gives OVER_COLOR, 7 gives TARGET_COLOR and 6 gives the under colour of the
// type.
engine::Color3B InputBarNode::CountColor(CType type, int count, int target) {
    if (count > target) {
        return OVER_COLOR;
    }
    if (count == target) {
        return TARGET_COLOR;
    }
    return type == CT_LIGHT ? LIGHTS_UNDER_COLOR : BLOCKS_UNDER_COLOR;
}

void InputBarNode::SetItemCount(CType type, int count, int target) {
    InputBarItem* item = GetItem(type);
    // The target label is checked too because CT_NOT_BLOCK keeps its help text in countLabel:
    // without that check, a count would overwrite the text.
    if (item == nullptr || item->countLabel == nullptr || item->targetLabel == nullptr) {
        return;
    }
    item->countLabel->setString(std::to_string(count));
    item->countLabel->setColor(CountColor(type, count, target));
    std::string targetText = "/";
    targetText += std::to_string(target);
    item->targetLabel->setString(targetText);
}

void InputBarNode::Highlight(CType type) {
    InputBarItem* item = type == CT_NONE ? nullptr : GetItem(type);
    engine::Node* button = item != nullptr ? item->button : nullptr;
    m_highlightedType = button != nullptr ? type : CT_NONE;
    // Already on this button: leaving now keeps the running pulse from starting over when the
    // request is repeated.
    if (m_highlight->getParent() == button && button != nullptr) {
        return;
    }
    m_highlight->removeFromParent();
    m_highlight->stopAllActions();
    if (button == nullptr) {
        return;
    }
    kzScenix::PlaceAtCenter(button, m_highlight.get());
    engine::Animation* helper = engine::AnimationCache::getInstance().getAnimation("cell_green_helper");
    if (helper != nullptr) {
        m_highlight->runAction(engine::Animate::create(helper));
    }
    m_highlight->runAction(Highlighter::GreenHelperPulseAction());
}

bool InputBarNode::_IsLandscape() const {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr && graphics->aspectRatio > 1;
}

// Positions are in units of the first button's scaled size, w by h. In portrait the five buttons
// stand at 0, 1.5w, 3w, 4.5w and 6w. In landscape the first two stand at 0.75w and 2.25w and the
// marks 2.4h lower at 0, 1.5w and 3w, so both rows share the centre 1.5w. m_items must not be
// empty.
void InputBarNode::_PlaceItems() {
    const engine::Size size = m_items.front().button->getContentSize() * m_items.front().button->getScale();
    const float w = size.width;
    const float h = size.height;
    const float step = 1.5f * w;
    const bool landscape = _IsLandscape();
    for (size_t i = 0; i < m_items.size(); ++i) {
        InputBarItem& item = m_items[i];
        const auto k = static_cast<float>(i);
        float x = k * step;
        float y0 = 0;
        if (landscape) {
            x = i < 2 ? 0.75f * w + k * step : (k - 2) * step;
            y0 = i < 2 ? 0 : 2.4f * h;
        }
        item.button->setPosition(x, -y0);
        if (item.type == CT_LIGHT || item.type == CT_BLOCK) {
            if (item.countLabel != nullptr) {
                item.countLabel->setPosition(x - 0.13f * h, -0.05f * h - 1.2f * h - y0);
            }
            if (item.targetLabel != nullptr) {
                item.targetLabel->setPosition(x - 0.13f * h, -y0 - 1.2f * h);
            }
        } else if (item.type == CT_NOT_BLOCK && item.countLabel != nullptr) {
            // The landscape bar is drawn smaller than the portrait one: the same text size there
            // would be too small to read.
            const float scale = landscape ? HELP_TEXT_SCALE_LANDSCAPE : HELP_TEXT_SCALE_PORTRAIT;
            item.countLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
            item.countLabel->setScale(scale);
            // The line width is in the label's own units before scaling, so dividing by the scale
            // gives a drawn width of 4w: 4w / 0.55 is about 7.27w, which is drawn as 4w again. The
            // top anchor makes extra lines grow downwards.
            item.countLabel->setMaxLineWidth(4 * w / scale);
            item.countLabel->setPosition(x, -y0 - 0.6f * h);
        }
        if (item.removeButton != nullptr) {
            item.removeButton->setPosition(x, -h - y0);
        }
        item.basePosition = item.button->getPosition();
    }
    // A tooltip whose label could not be made is simply not there.
    if (m_lightBlockTooltip != nullptr) {
        m_lightBlockTooltip->setPosition(landscape ? step : 2 * step, 0.7f * h);
    }
    if (m_markTooltip != nullptr) {
        // In landscape the marks' row is at -2.4h, so -1.7h keeps the same 0.7h above it that the
        // other tooltip has above its row.
        m_markTooltip->setPosition(landscape ? step : 2 * step, landscape ? -1.7f * h : 0.7f * h);
    }
}

// The orientation argument is not read; _PlaceItems asks _IsLandscape instead. An entrance still
// in flight is cut short and its buttons are put at rest, since a live MoveTo would pull them away
// again.
void InputBarNode::Layout(int, const engine::Rect& rect, bool help) {
    _PlaceItems();
    for (InputBarItem& item : m_items) {
        item.button->stopAllActions();
        item.button->setOpacity(255);
        item.button->setPosition(item.basePosition);
        if (item.type == CT_NOT_BLOCK && item.countLabel != nullptr) {
            item.countLabel->setTag(help ? 0 : kzScenix::BBOX_IGNORE_SUBTREE_TAG);
        }
    }
    kzUILayout* onscreen = kzUILayout::create("onscreen", engine::Vec2(rect.getMidX(), rect.getMidY()),
                                              engine::Vec2(0.5f, 0.5f), engine::Size(0.95f * rect.size.width, -1),
                                              engine::Size(-1, rect.size.height), 0, 255);
    kzUILayout* offscreen = onscreen->Clone("offscreen");
    offscreen->Alpha = 0;
    offscreen->Pos.y -= 0.3f;
    RemoveLayouts();
    AddLayout(onscreen, ORIENTATION_BOTH);
    AddLayout(offscreen, ORIENTATION_BOTH);
    ReLayout(true);
}

// Showing ignores instant: the node itself appears at once and the buttons supply the motion. They
// start at 0.5, 0.6, 0.7, 0.8 and 0.9 s and move for 0.3 s, so the last one lands at about 1.2 s.
// The count labels wait until 1.0 s and are opaque at 1.5 s.
void InputBarNode::SetEnabled(bool on, bool instant) {
    if (!on) {
        GMMainMenu::HideNode(this, instant);
        return;
    }
    GMMainMenu::ShowNode(this, true);
    float delay = START_DELAY_INITIAL;
    for (InputBarItem& item : m_items) {
        const float h = item.button->getContentSize().height * item.button->getScale();
        item.button->stopAllActions();
        item.button->setPosition(item.basePosition.x, item.basePosition.y - 1.5f * h);
        item.button->setOpacity(0);
        item.button->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::Spawn::create(engine::FadeTo::create(START_DURATION / 2, 255),
                                  kzTween::Tween(engine::MoveTo::create(START_DURATION, item.basePosition),
                                                 kzTweenType::TWEEN_BACK_OUT))));
        // The help text is left out because update drives its opacity.
        for (kzLabel* label : {item.type == CT_NOT_BLOCK ? nullptr : item.countLabel, item.targetLabel}) {
            if (label != nullptr) {
                label->stopAllActions();
                label->setOpacity(0);
                label->runAction(engine::Sequence::create(engine::DelayTime::create(LABEL_DELAY_INITIAL),
                                                          engine::FadeTo::create(LABEL_DURATION, 255)));
            }
        }
        delay += START_DELAY_STEP;
    }
}

// Looks at the buttons only, so it can be true while the count labels still fade in. Hidden
// buttons also get an entrance in SetEnabled, hence the check of active.
bool InputBarNode::IsSettled() const {
    for (const InputBarItem& item : m_items) {
        if (item.active && item.button->getNumberOfRunningActions() > 0) {
            return false;
        }
    }
    return true;
}

bool InputBarNode::_AnyTouchDown() const {
    kzInput* input = kzInput::Get();
    return input != nullptr && !input->GetGestures(true).empty();
}

const char* InputBarNode::TooltipTextId(CType type, bool remove) {
    switch (type) {
        case CT_LIGHT: return "tooltip_light";
        case CT_BLOCK: return "tooltip_block";
        case CT_NOT_LIGHT: return remove ? "tooltip_removenolight" : "tooltip_nolight";
        case CT_NOT_BLOCK: return remove ? "tooltip_removenoblock" : "tooltip_noblock";
        case CT_EMPTY: return remove ? "tooltip_removeempty" : "tooltip_empty";
        default: return "tooltip_light";
    }
}

// Reads the buttons, times the hold, chooses what to show, then touches the nodes only where the
// choice has changed. If several buttons are pressed at once, the last in m_items wins.
void InputBarNode::update(float dt) {
    CType pressed = CT_NONE;
    CType removePressed = CT_NONE;
    for (const InputBarItem& item : m_items) {
        if (!item.active) {
            continue;
        }
        if (item.button->pressed) {
            pressed = item.type;
        }
        if (item.removeButton != nullptr && item.removeButton->pressed) {
            removePressed = item.type;
        }
    }
    // The frame of the change sets the clock to 0 and adds no dt. At 60 frames a second, nine more
    // frames give 0.15 s and the tenth, about 0.167 s, passes LONG_PRESS. Sliding to another
    // button starts again.
    if (pressed != m_pressedType) {
        m_pressedType = pressed;
        m_pressTime = 0;
    } else if (pressed != CT_NONE) {
        m_pressTime += dt;
    }
    m_removePressedType = removePressed;
    const bool longPress = m_pressTime > LONG_PRESS;

    // Starting from the shown button keeps it open while the finger leaves the mark and travels to
    // the remove button. It closes once no touch is left, or gives way when another mark is held
    // long enough.
    CType removeToShow = m_shownRemoveButton;
    if (IsMark(m_pressedType) && longPress) {
        removeToShow = m_pressedType;
    } else if (!_AnyTouchDown()) {
        removeToShow = CT_NONE;
    }

    // A pressed remove button comes first, then a long press, then, with indicator help on, the
    // selected mark, which keeps its tooltip without a touch.
    CType tooltip = CT_NONE;
    if (m_removePressedType != CT_NONE) {
        tooltip = m_removePressedType;
    } else if (m_pressedType != CT_NONE && longPress) {
        tooltip = m_pressedType;
    } else if (m_indicatorHelp && IsMark(m_selectedType)) {
        tooltip = m_selectedType;
    }
    const bool removeTooltip = m_removePressedType != CT_NONE;
    // Both values are compared because a mark and its remove button share one type but not one
    // text. Without the test, the fade-in would restart at every frame.
    if (tooltip != m_tooltipType || removeTooltip != m_removeTooltip) {
        m_tooltipType = tooltip;
        m_removeTooltip = removeTooltip;
        if (tooltip == CT_LIGHT || tooltip == CT_BLOCK) {
            _ShowTooltip(m_lightBlockTooltip, tooltip, removeTooltip);
        } else {
            _HideTooltip(m_lightBlockTooltip);
        }
        if (IsMark(tooltip)) {
            _ShowTooltip(m_markTooltip, tooltip, removeTooltip);
        } else {
            _HideTooltip(m_markTooltip);
        }
    }

    if (removeToShow != m_shownRemoveButton) {
        if (InputBarItem* old = GetItem(m_shownRemoveButton); old != nullptr && old->removeButton != nullptr) {
            old->removeButton->stopAllActions();
            old->removeButton->setVisible(false);
        }
        if (InputBarItem* shown = GetItem(removeToShow); shown != nullptr && shown->removeButton != nullptr) {
            shown->removeButton->stopAllActions();
            shown->removeButton->setVisible(true);
            shown->removeButton->setOpacity(255);
        }
        m_shownRemoveButton = removeToShow;
        if (InputBarItem* help = GetItem(CT_NOT_BLOCK); help != nullptr && help->countLabel != nullptr) {
            // The remove buttons sit where the help text is drawn, so the text is made transparent
            // while one is open. Its visible flag stays with SetNbActiveItems.
            help->countLabel->setOpacity(removeToShow == CT_NONE ? 255 : 0);
        }
    }
}

void InputBarNode::_ShowTooltip(kzLabel* tooltip, CType type, bool remove) {
    if (tooltip == nullptr) {
        return;
    }
    // A fade-out may still be pending from _HideTooltip; its closing Hide would take the new text
    // away.
    tooltip->stopAllActions();
    tooltip->setString(kzLoc::GetText(TooltipTextId(type, remove)));
    if (_IsLandscape()) {
        const float w = m_items.front().button->getContentSize().width * m_items.front().button->getScale();
        tooltip->ScaleToFit(4 * w, -1, 0.5f);
    } else {
        tooltip->setScale(0.5f);
    }
    tooltip->setOpacity(0);
    tooltip->setVisible(true);
    tooltip->runAction(engine::FadeTo::create(HELP_TEXT_FADE_IN, 255));
}

void InputBarNode::_HideTooltip(kzLabel* tooltip) {
    if (tooltip == nullptr || !tooltip->isVisible()) {
        return;
    }
    tooltip->stopAllActions();
    tooltip->runAction(engine::Sequence::create(engine::FadeTo::create(HELP_TEXT_FADE_OUT, 0), engine::Hide::create()));
}
